#pragma once

#include "Scripts/UI/Toasts/ToastElement.h"

namespace Resource {
struct ResourceItem;
}

namespace UI {

class ModuleItemReward;

/// One reward toast. It grows as it rises, stands, shrinks away and then deactivates itself, all in game time.
class ToastRewardElement final : public ToastElement {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(const Resource::ResourceItem& reward);

private:
    static constexpr float _timeFadeIn = 0.25f;
    static constexpr float _timeShow = 1.5f;
    static constexpr float _timeFadeOut = 0.75f;
    static constexpr float _endValueY = 350;

    void OnStand() override { FadeOut().Forget(); }
    Engine::Task<> FadeOut();

    Engine::Ref<ModuleItemReward> itemReward;
    /// The part that rises.
    Engine::Ref<Engine::SceneObject> rect;
};

}  // namespace UI
