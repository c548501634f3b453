/*
 * Signs the player in, ties the saves to that account and finds out whether the cloud already
 * holds a game, and also keeps login days and time played. Both sign-in flows end in
 * BindSignedInAccount, which updates the player id of every service before SyncWithCloud looks at
 * the cloud. An existing cloud game gives ACCOUNT_HAVE_DATA_CONFLICT and nothing is overwritten;
 * otherwise the device's data is saved to both sides. SaveOverrideAll carries out either choice of
 * side.
 */
#include "Scripts/Authentication/AuthService.h"

#include "Scripts/Localize/LocalizeConstant.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadOfflineModule.h"
#include "Scripts/Tracking/Appsflyer/AppsflyerFirstOpenAppTracker.h"
#include "Scripts/Utils/UtilityGame.h"
#include "common/SingleBehaviour.h"

#include <algorithm>

namespace Authentication {

using Base::ResultCode;
namespace LogicCode = Base::LogicCode;

namespace {

/// Time played is saved in steps longer than this.
constexpr std::chrono::seconds ONLINE_TIME_STEP{5};

MyFirebase::FirebaseService& Backend() {
    return Singleton::Of<MyFirebase::FirebaseService>();
}

/// The device's copy of each stands in for it, whichever side the player takes.
void TellOfDamagedCloudCopies(const std::vector<Player::PlayerCollectionName>& damaged) {
    using LocalizeService::GetLocalizedString;
    // A single damaged part is named in the notice, several are only counted, and an empty list
    // shows nothing.
    if (damaged.size() == 1) {
        const std::string part = GetLocalizedString("save_part_" + Engine::EnumName(damaged.front()));
        UIService::ShowToastNotification(GetLocalizedString("cloud_save_set_aside", part));
    } else if (!damaged.empty()) {
        UIService::ShowToastNotification(GetLocalizedString("cloud_saves_set_aside", damaged.size()));
    }
}

}  // namespace

void AuthService::SetUp() {
    PersistedService::SetUp();
    // Ticks begin only after the collection is set up, because counting the time played reads
    // LoginTime from it.
    SingleBehaviour::Of<TimeManager::TimeUpdateService>().RegisterUpdateRealTime(this);
}

Engine::Task<bool> AuthService::SaveOverride(bool selectOnline) {
    // The save time is stamped only when the device's data is kept on a linked account, and before
    // the base call so that the write includes it.
    if (!selectOnline && IsAccountConnectedToAnyProvider()) {
        Collection().LastTimeSave = TimeService::CurrentTime();
    }
    return PersistedService::SaveOverride(selectOnline);
}

std::int64_t AuthService::GetCreatedTime() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The result counts ten-millionths of a second from 1 January of year 1, so one day adds
    // 864,000,000,000.
    constexpr std::chrono::sys_days YEAR_ONE{std::chrono::year{1} / 1 / 1};
    return Ticks{Collection().RegisterTime - YEAR_ONE}.count();
}

bool AuthService::IsAccountConnectedToAnyProvider() const {
    const auto user = Backend().GetFirebaseUser();
    return user && !user->IsAnonymous();
}

bool AuthService::IsAccountConnected(AuthBinding method) const {
    const auto user = Backend().GetFirebaseUser();
    // The provider id is searched for the member's name, so renaming a member of AuthBinding would
    // break the match.
    return user && std::ranges::any_of(user->ProviderIds, [method](const std::string& providerId) {
               return providerId.find(Engine::EnumName(method)) != std::string::npos;
           });
}

void AuthService::OnLogin() {
    if (!Collection().DidFirstOpenApp) {
        Collection().DidFirstOpenApp = true;
        Singleton::Of<Tracking::AppsflyerFirstOpenAppTracker>().LogFirstOpenApp();
    }
    // This must be tested before LoginTime is overwritten below, or the comparison would be with
    // the present moment. A second login on the same day leaves the number as it is.
    if (TimeService::IsOnNewDay(Collection().LoginTime)) {
        ++Collection().LoginDayNumber;
    }
    Collection().LoginTime = TimeService::CurrentTime();
    SavePlayerCollection();
}

void AuthService::OnUseCheat() {
    Collection().Cheater = true;
    SavePlayerCollection();
}

void AuthService::UpdateRealTime(float) {
    CalculateOnlineTime();
}

void AuthService::CalculateOnlineTime() {
    // An older mark is lifted to the login time, so time before the login is not counted as
    // played.
    _lastCalculateOnlineTime = std::max(_lastCalculateOnlineTime, Collection().LoginTime);
    const Engine::DateTime now = TimeService::CurrentTime();
    // Shorter spans leave the mark alone and add up over later ticks, which also spaces out the
    // saves. A span of exactly 5 seconds still waits, one of 6 adds 6, and a negative one after
    // the clock is set back adds nothing.
    if (const auto span = now - _lastCalculateOnlineTime; span > ONLINE_TIME_STEP) {
        Collection().RealOnlineTime += std::chrono::floor<std::chrono::seconds>(span).count();
        _lastCalculateOnlineTime = now;
        SavePlayerCollection();
    }
}

Engine::Task<ResultCode> AuthService::SignInAndBindingGoogle() {
    // Tested before the connection, so a linked player gets this answer even when offline.
    if (IsAccountConnected(AuthBinding::google)) {
        co_return ResultCode{LogicCode::ACCOUNT_ALREADY_CONNECTED};
    }
    if (!UtilityGame::CheckInternetConnection()) {
        co_return ResultCode{LogicCode::NEED_CONNECT_INTERNET};
    }
    if (const ResultCode login = co_await Backend().LoginGoogle(); login.LogicCode != LogicCode::SUCCESS) {
        co_return login;
    }
    // Set before the binding, so that the save at the end of a sync without conflict includes it.
    Collection().GoogleAccountBinding = Backend().GetEmail();
    co_return co_await BindSignedInAccount();
}

Engine::Task<ResultCode> AuthService::SignInAnonymous() {
    if (!UtilityGame::CheckInternetConnection()) {
        co_return ResultCode{LogicCode::NEED_CONNECT_INTERNET};
    }
    if (const ResultCode login = co_await Backend().LoginGuest(); login.LogicCode != LogicCode::SUCCESS) {
        co_return login;
    }
    co_return co_await BindSignedInAccount();
}

Engine::Task<ResultCode> AuthService::BindSignedInAccount() {
    // The ids come first, so that the sync below already works for the account that has just
    // signed in.
    for (Player::PlayerServiceBase* service : PlayerService::AllServices()) {
        service->SyncPlayerId();
    }
    // This is a plain function rather than a coroutine: the loop runs during the call, and the
    // caller awaits the task of SyncWithCloud.
    return SyncWithCloud();
}

Engine::Task<ResultCode> AuthService::SyncWithCloud() {
    auto& saves = Singleton::Of<SaveLoad::SaveLoadService>();
    if (!co_await saves.LoadOnlineAll()) {
        // Stopping here matters, since taking an unreadable cloud for an empty one would let the
        // upload below replace a game that exists.
        co_return ResultCode{LogicCode::CLOUD_SAVE_UNREADABLE};
    }
    TellOfDamagedCloudCopies(saves.DamagedCloudCopies());
    // A damaged account document is still the cloud's game, which only the player may replace.
    if (saves.GetSnapshot<PlayerAuthCollection>(COLLECTION_NAME, true) ||
        saves.GetSaveLoadHolder(COLLECTION_NAME).IsCloudCopyDamaged()) {
        co_return ResultCode{LogicCode::ACCOUNT_HAVE_DATA_CONFLICT};
    }
    co_return co_await SaveOverrideAll(false);
}

Engine::Task<ResultCode> AuthService::SaveOverrideAll(bool selectOnline) {
    // All fifteen reach the device as one commit, whose outcome is this flow's own.
    SaveLoadOfflineModule::SaveScope scope;
    std::vector<Engine::Task<bool>> writes;
    // The tasks are gathered before the wait, so every service is asked to save even if an earlier
    // one fails.
    for (Player::PlayerServiceBase* service : PlayerService::AllServices()) {
        writes.push_back(service->SaveOverride(selectOnline));
    }
    const bool isUploaded = co_await SaveLoad::AllSucceed(writes);
    // The scope is closed before the upload's result is examined, so the device's commit is
    // awaited even when the cloud refused the data.
    const bool isWritten = co_await scope.Close();
    if (!isUploaded) {
        co_return ResultCode{LogicCode::FAILED};
    }
    // The device then takes the data once there is room, which matters more than the cloud's copy.
    UIService::ShowToastNotification(
        LocalizeService::GetLocalizedString(isWritten ? LocalizeConstant::DATA_SAVED : "progress_not_saved"));
    // A failed device write alone still counts as success here; the player sees progress_not_saved
    // in place of the usual notice.
    co_return ResultCode{};
}

}  // namespace Authentication
