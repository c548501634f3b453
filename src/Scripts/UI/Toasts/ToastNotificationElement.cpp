/*
 * Runs one text toast: InitData resets it and starts the rise, whose end leads through OnStand to
 * FadeOut.
 */
#include "Scripts/UI/Toasts/ToastNotificationElement.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace UI {

namespace Tweens = Engine::Tweens;

void ToastNotificationElement::Bind(Engine::Fields& fields) {
    fields.Add("contentTxt", contentTxt);
    fields.Add("rect", rect);
    fields.Add("holder", holder);
}

void ToastNotificationElement::InitData(std::string content) {
    contentTxt->SetText(std::move(content));
    // An earlier showing ended with both faded to 0, and a reused toast starts from here.
    contentTxt->Color = holder->Color = {};
    rect->Position = Engine::Vec2{0};
    // Where the default height is clear, it goes from 300 - 300 = 0 up to 300.
    Rise(_endValueY, _endValueY, _timeFadeIn);
}

Engine::Task<> ToastNotificationElement::FadeOut() {
    co_await Engine::Delay(_timeShow);
    Tweens::Fade(*contentTxt, 0, _timeFadeOut);
    Tweens::Fade(*holder, 0, _timeFadeOut).OnComplete(this, [this] { Node().SetActive(false); });
}

}  // namespace UI
