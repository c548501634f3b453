/*
 * Lets the player bind an account and start a sync, and shows the account's state. The buttons
 * pass a member function of AuthService to Run, which starts it, waits, and turns the result code
 * into a message, the conflict dialog or the closing of this one. Refresh redraws from the
 * service's current state, at opening and after a finished flow, so the dialog keeps no state of
 * its own about the account.
 */
#include "Scripts/Authentication/UI/ModalSaveLoad.h"

#include "Engine/Core/Devices.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Utils/UtilityGame.h"

namespace Authentication {

using LocalizeService::GetLocalizedString;
namespace LogicCode = Base::LogicCode;

namespace {

std::string PlayerId() {
    return Singleton::Of<MyFirebase::FirebaseService>().GetPlayerId();
}

/// Not a member, because it goes on after the dialog has gone.
Engine::Task<> ReplaceWithConflictDialog(Engine::Ref<Engine::SceneObject> dialog) {
    // The second dialog waits until the first has closed, so the two are not open together.
    co_await UIService::CloseModalAsync(*dialog, false);
    UIService::OpenModal(UI::ModalType::modal_data_conflict);
}

}  // namespace

void ModalSaveLoad::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    fields.Add("playerIdTxt", playerIdTxt);
    fields.Add("copyPlayerIdBtn", copyPlayerIdBtn);
    fields.Add("googleTxt", googleTxt);
    fields.Add("bindingGoogleBtn", bindingGoogleBtn);
    fields.Add("saveLoadOnlineBtn", saveLoadOnlineBtn);
    fields.Add("hintTxt", hintTxt);
    fields.Add("idRow", idRow);
}

void ModalSaveLoad::OnCreate() {
    ClosableModal::OnCreate();
    bindingGoogleBtn->OnClick.Add(this, &ModalSaveLoad::OnClickBindingGoogle);
    saveLoadOnlineBtn->OnClick.Add(this, &ModalSaveLoad::OnClickSaveLoadOnline);
    copyPlayerIdBtn->OnClick.Add(this, &ModalSaveLoad::OnClickCopyPlayerId);
}

Engine::Task<> ModalSaveLoad::Initialize(Orvane::Args) {
    Refresh();
    return {};
}

// Derives all of the dialog from two facts: whether Google is bound, and whether there is a player
// id. Binding is offered until it is done, and the sync button appears only from then on.
void ModalSaveLoad::Refresh() {
    const bool connected = PlayerService::AuthService().IsAccountConnected(AuthBinding::google);
    googleTxt->SetText(connected ? GetLocalizedString(LocalizeConstant::CONNECTED) : "Google");
    hintTxt->SetText(GetLocalizedString(connected ? "save_load_hint_connected" : "save_load_hint"));
    bindingGoogleBtn->Interactable = !connected;
    saveLoadOnlineBtn->Node().SetActive(connected);

    // Without an id the whole row is hidden, the copy button's label included.
    const std::string id = PlayerId();
    playerIdTxt->SetText(id.empty() ? "" : "Id: " + id);
    idRow->SetActive(!id.empty());
}

void ModalSaveLoad::OnClickCopyPlayerId() {
    Engine::App().Desktop().SetClipboard(PlayerId());
    UIService::ShowToastNotification(GetLocalizedString(LocalizeConstant::COPY_TO_CLIPBOARD));
}

void ModalSaveLoad::OnClickBindingGoogle() {
    Run(&AuthService::SignInAndBindingGoogle, true).Forget();
}

void ModalSaveLoad::OnClickBindingGuest() {
    Run(&AuthService::SignInAnonymous, true).Forget();
}

void ModalSaveLoad::OnClickSaveLoadOnline() {
    // Syncing needs the cloud at once, so a missing connection is reported here and no flow is
    // started.
    if (UtilityGame::CheckInternetConnection()) {
        Run(&AuthService::SyncWithCloud, false).Forget();
    } else {
        UIService::ShowLogicCode(LogicCode::NEED_CONNECT_INTERNET);
    }
}

Engine::Task<> ModalSaveLoad::Run(Flow flow, bool closeOnSuccess) {
    // A click during a running flow is dropped, not queued. The member starts out as a finished
    // task, which lets the first click through.
    if (!_running.IsDone()) {
        co_return;
    }
    // Stored before the wait, so that the test above sees this flow when the next click comes.
    _running = (PlayerService::AuthService().*flow)();
    const int code = (co_await _running).LogicCode;
    // The dialog may have been closed during the wait. The flow has still run to its end, but its
    // result is no longer shown here.
    if (!IsActiveAndEnabled()) {
        co_return;
    }
    // The account may be signed in although what followed has failed.
    Refresh();
    // Signing in can end here as well as syncing, since both sign-ins go on to SyncWithCloud.
    if (code == LogicCode::ACCOUNT_HAVE_DATA_CONFLICT) {
        ReplaceWithConflictDialog(Node()).Forget();
    } else if (code != LogicCode::SUCCESS) {
        UIService::ShowLogicCode(code);
    } else if (closeOnSuccess) {
        UIService::CloseModal(Node());
    }
}

}  // namespace Authentication
