/*
 * Compares the two saved games and carries out the player's choice between them. Initialize fills
 * both panels from the copies that the save holders keep, and each button leads through a
 * confirmation popup to SaveOverrideAll. Choosing the device's game closes the dialog once the
 * writing has succeeded, while choosing the cloud's goes on to the loading mode, even after an
 * error. Both paths need a connection and stop early without one.
 */
#include "Scripts/Authentication/UI/ModalDataConflict.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Authentication/UI/DataConflictElement.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/PlayerCampaignCollection.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MainQuest/PlayerMainQuestCollection.h"
#include "Scripts/Money/PlayerMoneyCollection.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Utils/UtilityGame.h"

namespace Authentication {
namespace {

using Player::PlayerCollectionName;

/// What taking that side would give.
template <class T>
std::shared_ptr<T> CopyOrDefaults(PlayerCollectionName name, bool fromOnline) {
    // The holder says through TakesCloudCopy which copy the choice stands for, so the panel
    // follows its answer and not fromOnline itself. Where there is no such copy, a default
    // collection takes its place and the panel shows the values of a new game.
    SaveLoad::SaveLoadHolder& holder = Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(name);
    const auto copy = holder.GetSnapshot<T>(holder.TakesCloudCopy(fromOnline));
    return copy ? copy : std::make_shared<T>();
}

void ShowSide(DataConflictElement& element, bool fromOnline) {
    using enum PlayerCollectionName;
    const auto money = CopyOrDefaults<Money::PlayerMoneyCollection>(player_money, fromOnline);
    const auto campaign = CopyOrDefaults<Campaign::PlayerCampaignCollection>(player_campaign, fromOnline);
    const auto quests = CopyOrDefaults<MainQuest::PlayerMainQuestCollection>(player_main_quest, fromOnline);
    const auto auth = CopyOrDefaults<PlayerAuthCollection>(player_auth, fromOnline);
    // Here fromOnline also serves as haveSaveTime: the cloud's panel shows when it was saved, and
    // the device's panel leaves that line blank.
    element.InitData(money->GetMoney(Money::MoneyType::gem),
                     CampaignHelper::GetAgeId(campaign->CurrentTimeline, campaign->CurrentAge),
                     quests->CurrentMainQuest->QuestId, fromOnline, auth->LastTimeSave);
}

/// Tells the player when there is no connection.
bool RequireConnection() {
    const bool isConnected = UtilityGame::CheckInternetConnection();
    if (!isConnected) {
        UIService::ShowLogicCode(Base::LogicCode::NEED_CONNECT_INTERNET);
    }
    return isConnected;
}

}  // namespace

void ModalDataConflict::Bind(Engine::Fields& fields) {
    ClosableModal::Bind(fields);
    fields.Add("localDataElement", localDataElement);
    fields.Add("cloudDataElement", cloudDataElement);
    fields.Add("selectLocalBtn", selectLocalBtn);
    fields.Add("selectCloudBtn", selectCloudBtn);
}

void ModalDataConflict::OnCreate() {
    ClosableModal::OnCreate();
    selectLocalBtn->OnClick.Add(this, &ModalDataConflict::OnClickLocal);
    selectCloudBtn->OnClick.Add(this, &ModalDataConflict::OnClickCloud);
}

// Nothing is awaited here. The panels show what the holders can give at this moment, and the
// returned task is already done.
Engine::Task<> ModalDataConflict::Initialize(Orvane::Args) {
    ShowSide(*localDataElement, false);
    ShowSide(*cloudDataElement, true);
    return {};
}

void ModalDataConflict::OnClickLocal() {
    // The callback carries a reference to the dialog because the confirmed step has to close it.
    // The cloud's callback needs none, as its step is static.
    UIService::OpenModalPopupConfirm(LocalizeService::GetLocalizedString(LocalizeConstant::SURE_TO_SELECT_DATA_LOCAL),
                                     [self = Engine::Ref{this}] { self->OnConfirmSelectLocal().Forget(); });
}

void ModalDataConflict::OnClickCloud() {
    UIService::OpenModalPopupConfirm(LocalizeService::GetLocalizedString(LocalizeConstant::SURE_TO_SELECT_DATA_CLOUD),
                                     [] { OnConfirmSelectCloud().Forget(); });
}

Engine::Task<> ModalDataConflict::OnConfirmSelectLocal() {
    // Checked after the confirmation and not at the first click, because the connection may drop
    // while the popup is open.
    if (!RequireConnection()) {
        co_return;
    }
    const Base::ResultCode result = co_await PlayerService::AuthService().SaveOverrideAll(false);
    // On an error the dialog stays open, so the player can choose again. On success it may have
    // been closed during the wait, hence the test before closing it.
    if (result.LogicCode != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(result.LogicCode);
    } else if (IsActiveAndEnabled()) {
        UIService::CloseModal(Node());
    }
}

Engine::Task<> ModalDataConflict::OnConfirmSelectCloud() {
    if (!RequireConnection()) {
        co_return;
    }
    // An error is shown but does not end the function. The live collections still hold the former
    // game at this point, and the loading mode has to follow on both results.
    const Base::ResultCode result = co_await PlayerService::AuthService().SaveOverrideAll(true);
    if (result.LogicCode != Base::LogicCode::SUCCESS) {
        UIService::ShowLogicCode(result.LogicCode);
    }
    // The device holds the cloud's game even when writing it back has failed.
    co_await Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::loading);
}

}  // namespace Authentication
