#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

namespace Engine {
class Button;
}

namespace UI {

class ModuleShowItemRewards;

/// Shows the rewards that the player has just received. Its argument is a std::vector of ResourceItem.
class ModalShowRewards final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<ModuleShowItemRewards> modalShowRewards;
    /// The window onto the list. It grows with the list up to maxListHeight; a longer list scrolls.
    Engine::Ref<Engine::SceneObject> listView;
    float maxListHeight = 960;
};

}  // namespace UI
