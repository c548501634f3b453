#pragma once

#include "Scripts/UI/Toasts/ToastElement.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {

/// One text toast. It rises, stands, fades and then deactivates itself, all in game time.
class ToastNotificationElement final : public ToastElement {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(std::string content);

private:
    static constexpr float _timeFadeIn = 0.25f;
    static constexpr float _timeShow = 1.5f;
    static constexpr float _timeFadeOut = 1;
    static constexpr float _endValueY = 300;

    void OnStand() override { FadeOut().Forget(); }
    Engine::Task<> FadeOut();

    Engine::Ref<Engine::Text> contentTxt;
    /// The part that rises.
    Engine::Ref<Engine::SceneObject> rect;
    /// The plate behind the text.
    Engine::Ref<Engine::Image> holder;
};

}  // namespace UI
