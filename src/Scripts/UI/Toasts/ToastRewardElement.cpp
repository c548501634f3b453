#include "Scripts/UI/Toasts/ToastRewardElement.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/UI/Rewards/ModuleItemReward.h"

namespace UI {

namespace Tweens = Engine::Tweens;

namespace {
constexpr float TIME_FADE_IN = 0.25f;
constexpr float TIME_SHOW = 1.5f;
constexpr float TIME_FADE_OUT = 0.75f;
constexpr float END_VALUE_Y = 350;
}  // namespace

void ToastRewardElement::Bind(Engine::Fields& fields) {
    fields.Add("itemReward", itemReward);
    fields.Add("rect", rect);
}

void ToastRewardElement::InitData(const Resource::ResourceItem& reward) {
    itemReward->InitData(reward);
    Node().Scale = Engine::Vec2{0};
    Tweens::Scale(Node(), 1.0f, TIME_FADE_IN);
    rect->Position = Engine::Vec2{0};
    Tweens::PositionY(*rect, END_VALUE_Y, TIME_FADE_IN).OnComplete(this, [this] { FadeOut().Forget(); });
}

Engine::Task<> ToastRewardElement::FadeOut() {
    co_await Engine::Delay(TIME_SHOW);
    Tweens::Scale(Node(), 0.0f, TIME_FADE_OUT).OnComplete(this, [this] { Node().SetActive(false); });
}

}  // namespace UI
