#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Authentication/AuthBinding.h"
#include "Scripts/Authentication/PlayerAuthCollection.h"
#include "Scripts/Base/ResultCode.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <cstdint>

namespace Authentication {

/// Keeps the account's bookkeeping (logins, time played, the cheater mark) and binds the game to an account in the
/// cloud.
class AuthService final
    : public Player::PersistedService<PlayerAuthCollection, Player::PlayerCollectionName::player_auth>,
      public TimeManager::IUpdateInRealTime {
public:
    void SetUp() override;
    Engine::Task<bool> SaveOverride(bool selectOnline) override;
    void UpdateRealTime(float dt) override;

    bool IsCheater() const { return Collection().Cheater; }
    /// In ticks of 100 ns since the start of year 1.
    std::int64_t GetCreatedTime() const;
    std::int64_t GetRealOnlineTime() const { return Collection().RealOnlineTime; }
    int GetLoginDayNumber() const { return Collection().LoginDayNumber; }
    Engine::DateTime GetLoginTime() const { return Collection().LoginTime; }

    /// Only such an account is written to the cloud.
    bool IsAccountConnectedToAnyProvider() const;
    bool IsAccountConnected(AuthBinding method) const;

    /// Once in a run, at start-up.
    void OnLogin();
    /// Marks the account as a cheater, for good.
    void OnUseCheat();

    /// Both sign in, give every collection the account's id and then go on as SyncWithCloud.
    Engine::Task<Base::ResultCode> SignInAndBindingGoogle();
    Engine::Task<Base::ResultCode> SignInAnonymous();

    /// Uploads this device's game when the account has none in the cloud, and gives ACCOUNT_HAVE_DATA_CONFLICT when it
    /// has. When the cloud cannot be read the code is FAILED and nothing is written.
    Engine::Task<Base::ResultCode> SyncWithCloud();
    /// Makes the cloud's copies, or the device's, the game on both sides, and tells the player once all is written.
    /// The live collections stay until they are reloaded.
    Engine::Task<Base::ResultCode> SaveOverrideAll(bool selectOnline);

private:
    void CalculateOnlineTime();
    Engine::Task<Base::ResultCode> BindSignedInAccount();

    Engine::DateTime _lastCalculateOnlineTime = TimeService::CurrentTime() - std::chrono::days{1};
};

}  // namespace Authentication
