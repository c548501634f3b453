#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class SortingGroup;
}

namespace Utils {

/// Draws what stands lower on the battlefield in front of what stands higher. It drives the SortingGroup of its branch,
/// which sorts everything below it as one.
class SortLayer final : public Engine::Component {
private:
    void OnCreate() override;
    void Update() override { Sort(); }
    void Sort();

    Engine::Ref<Engine::SortingGroup> _sortingGroup;
};

}  // namespace Utils
