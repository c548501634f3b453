#include "Scripts/UI/Toasts/ToastNotificationElement.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace UI {

namespace Tweens = Engine::Tweens;

namespace {
constexpr float TIME_FADE_IN = 0.25f;
constexpr float TIME_SHOW = 1.5f;
constexpr float TIME_FADE_OUT = 1;
constexpr float END_VALUE_Y = 300;
}  // namespace

void ToastNotificationElement::Bind(Engine::Fields& fields) {
    fields.Add("contentTxt", contentTxt);
    fields.Add("rect", rect);
    fields.Add("holder", holder);
}

void ToastNotificationElement::InitData(std::string content) {
    contentTxt->SetText(std::move(content));
    contentTxt->Color = holder->Color = {};
    rect->Position = Engine::Vec2{0};
    Tweens::PositionY(*rect, END_VALUE_Y, TIME_FADE_IN).OnComplete(this, [this] { FadeOut().Forget(); });
}

Engine::Task<> ToastNotificationElement::FadeOut() {
    co_await Engine::Delay(TIME_SHOW);
    Tweens::Fade(*contentTxt, 0, TIME_FADE_OUT);
    Tweens::Fade(*holder, 0, TIME_FADE_OUT).OnComplete(this, [this] { Node().SetActive(false); });
}

}  // namespace UI
