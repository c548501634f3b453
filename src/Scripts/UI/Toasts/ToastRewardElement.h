#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Resource {
struct ResourceItem;
}

namespace UI {

class ModuleItemReward;

/// One reward toast. It grows as it rises, stands, shrinks away and then deactivates itself, all in game time.
class ToastRewardElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const Resource::ResourceItem& reward);

private:
    Engine::Task<> FadeOut();

    Engine::Ref<ModuleItemReward> itemReward;
    /// The part that rises.
    Engine::Ref<Engine::SceneObject> rect;
};

}  // namespace UI
