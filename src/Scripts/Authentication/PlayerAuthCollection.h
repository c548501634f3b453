#pragma once

#include "Engine/Core/Clock.h"
#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/TimeManager/TimeService.h"

#include <cstdint>
#include <string>

namespace Authentication {

/// The account's bookkeeping. Its cloud document is the sign that the cloud holds a saved game.
struct PlayerAuthCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    Engine::DateTime RegisterTime = TimeService::CurrentTime();
    Engine::DateTime LoginTime = RegisterTime;
    /// On how many days the game has been started.
    int LoginDayNumber = 1;
    /// The e-mail address of the bound account.
    std::string GoogleAccountBinding;
    /// When the game was last sent to the cloud.
    Engine::DateTime LastTimeSave = RegisterTime;
    /// Seconds played.
    std::int64_t RealOnlineTime = 0;
    bool Cheater = false;
    bool DidFirstOpenApp = false;
};

}  // namespace Authentication
