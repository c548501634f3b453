#pragma once

#include "Engine/Scene/SceneObject.h"

#include <vector>

namespace Utils {

/// Shows its own object and its targets only in the developer mode. The object must be active in its template.
class CheatObject final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    std::vector<Engine::Ref<Engine::SceneObject>> targets;
};

}  // namespace Utils
