#pragma once

#include "Engine/Scene/SceneObject.h"

#include <string>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace UI {

/// One text toast. It rises, stands, fades and then deactivates itself, all in game time.
class ToastNotificationElement final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void InitData(std::string content);

private:
    Engine::Task<> FadeOut();

    Engine::Ref<Engine::Text> contentTxt;
    /// The part that rises.
    Engine::Ref<Engine::SceneObject> rect;
    /// The plate behind the text.
    Engine::Ref<Engine::Image> holder;
};

}  // namespace UI
