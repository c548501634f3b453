/*
 * Runs one reward toast: InitData starts growth and rise together, and the end of the rise starts
 * FadeOut.
 */
#include "Scripts/UI/Toasts/ToastRewardElement.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"

namespace UI {

namespace Tweens = Engine::Tweens;

void ToastRewardElement::Bind(Engine::Fields& fields) {
    fields.Add("itemReward", itemReward);
    fields.Add("rect", rect);
}

void ToastRewardElement::InitData(const Resource::ResourceItem& reward) {
    itemReward->InitData(reward);
    // Rise measures the toast at full scale and then puts this 0 back, so the growth still starts
    // from nothing.
    Node().Scale = Engine::Vec2{0};
    Tweens::Scale(Node(), 1.0f, _timeFadeIn);
    rect->Position = Engine::Vec2{0};
    Rise(_endValueY, _endValueY, _timeFadeIn);
}

Engine::Task<> ToastRewardElement::FadeOut() {
    // Counted from the end of the rise: 0.25 + 1.5 + 0.75 makes 2.5 seconds in all.
    co_await Engine::Delay(_timeShow);
    Tweens::Scale(Node(), 0.0f, _timeFadeOut).OnComplete(this, [this] { Node().SetActive(false); });
}

}  // namespace UI
