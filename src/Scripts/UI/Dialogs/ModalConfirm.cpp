/*
 * Fills a dialog from one message and remembers the answer. The buttons only set a flag and ask
 * for the close; the chosen action runs later, in DidPopExit.
 */
#include "Scripts/UI/Dialogs/ModalConfirm.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Orvane/Service/UIService.h"

namespace UI {

void ModalConfirm::Bind(Engine::Fields& fields) {
    Modal::Bind(fields);
    fields.Add("yesBtn", yesBtn);
    fields.Add("noBtn", noBtn);
    fields.Add("yesTxt", yesTxt);
    fields.Add("noTxt", noTxt);
    fields.Add("contentTxt", contentTxt);
    fields.Add("titleTxt", titleTxt);
}

void ModalConfirm::OnCreate() {
    Modal::OnCreate();
    yesBtn->OnClick.Add(this, &ModalConfirm::OnClickYes);
    noBtn->OnClick.Add(this, &ModalConfirm::OnClickNo);
}

Engine::Task<> ModalConfirm::Initialize(Orvane::Args args) {
    _message = args.Get<ModalConfirmMessage>(0);
    // Starting from no makes a close that touches neither button count as no, and keeps an earlier
    // yes from carrying over if the dialog is used again.
    _isClickYes = false;
    LoadData();
    return {};
}

void ModalConfirm::LoadData() {
    titleTxt->SetText(_message.title);
    contentTxt->SetText(_message.content);
    yesTxt->SetText(_message.yesContent);
    noTxt->SetText(_message.noContent);
    // Set in both directions, because an earlier message may have hidden the button.
    noBtn->Node().SetActive(_message.haveNoBtn);
}

void ModalConfirm::OnClickYes() {
    _isClickYes = true;
    UIService::CloseModal(Node());
}

void ModalConfirm::OnClickNo() {
    _isClickYes = false;
    UIService::CloseModal(Node());
}

void ModalConfirm::DidPopExit(Orvane::Args args) {
    // Taken out first: the action may ask the next question, and one that fails must not cut the closing short.
    const ModalConfirmMessage message = std::exchange(_message, {});
    // The flag picks the action first and emptiness is tested after, so a yes without onYesAction
    // runs nothing rather than falling back to onNoAction.
    if (const auto& action = _isClickYes ? message.onYesAction : message.onNoAction) {
        Engine::Log::Guard(action);
    }
    Modal::DidPopExit(std::move(args));
}

}  // namespace UI
