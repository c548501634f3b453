#pragma once

#include "Scripts/Orvane/Runtime/Core/Activities/Activity.h"

#include <functional>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tutorial {

enum class BoardPosition { middle, top, bottom };

/// A board on which the guide says one thing. Its arguments are the text (std::string), what to do once it is closed
/// (std::function<void()>, which may be empty), the opacity of the close button (float) and a BoardPosition.
class ActivityTutorialDialog final : public Orvane::Activity {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;
    void SetBoardPosition(BoardPosition boardPosition);

private:
    void OnCreate() override;
    void OnClickClose();

    Engine::Ref<Engine::Text> contentTxt;
    Engine::Ref<Engine::SceneObject> boardRect;
    Engine::Ref<Engine::Button> closeBtn;
    std::function<void()> _closeAction;
};

}  // namespace Tutorial
