#pragma once

#include "Scripts/Orvane/Runtime/Core/Modals/Modal.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace UI {

/// The argument of the confirm dialog. Either action may be empty.
struct ModalConfirmMessage {
    std::string title;
    std::string content;
    bool haveNoBtn = true;
    std::function<void()> onYesAction;
    std::function<void()> onNoAction;
    std::string yesContent;
    std::string noContent;
};

/// Asks a question, and acts on the answer once it has closed. Leaving it in any way but by yes counts as no. The game
/// opens it through UIService::OpenModalPopupConfirm.
class ModalConfirm final : public Orvane::Modal {
public:
    void Bind(Engine::Fields& fields) override;
    Engine::Task<> Initialize(Orvane::Args args) override;
    void DidPopExit(Orvane::Args args) override;

private:
    void OnCreate() override;
    void LoadData();
    void OnClickYes();
    void OnClickNo();

    Engine::Ref<Engine::Button> yesBtn;
    Engine::Ref<Engine::Button> noBtn;
    Engine::Ref<Engine::Text> yesTxt;
    Engine::Ref<Engine::Text> noTxt;
    Engine::Ref<Engine::Text> contentTxt;
    Engine::Ref<Engine::Text> titleTxt;

    ModalConfirmMessage _message;
    bool _isClickYes = false;
};

}  // namespace UI
