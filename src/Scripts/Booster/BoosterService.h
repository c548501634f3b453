#pragma once

#include "Scripts/Base/ResultCode.h"
#include "Scripts/Booster/PlayerBoosterCollection.h"
#include "Scripts/Effect/EffectData.h"
#include "Scripts/Player/PersistedService.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <vector>

namespace Booster {

class BoosterConfigData;

/// Runs the boosters: timed buffs that an ad starts and that run down only outside the main menu. Each start counts
/// towards the booster's next level and puts gems on hold. The auto booster restarts them without an ad.
class BoosterService final
    : public Player::PersistedService<PlayerBoosterCollection, Player::PlayerCollectionName::player_booster>,
      public TimeManager::IUpdateInRealTime {
public:
    void SetUp() override;
    /// Battles then use the boosters of the collection that was loaded.
    void ReloadPlayerCollection() override;

    PlayerBooster GetPlayerBooster(int id) const { return Collection().GetPlayerBooster(id); }
    /// The ids of those that are running.
    std::vector<int> GetActiveBoosters() const;
    /// The effects of the running boosters, each at its level.
    const std::vector<Effect::EffectData>& GetBoosterEffectSummary() const { return _boosterAffectingSummary; }
    bool IsUnlockedAutoBooster() const { return Collection().UnlockAutoBooster; }
    int GetGemDailyHold() const { return Collection().GemDailyHold; }
    int GetGemTotalHolding() const { return Collection().GemTotalHolding; }

    /// Starts an idle booster. Showing the ad is up to the caller.
    Base::ResultCode OnReceiveBooster(int id);
    /// Pays and shows the gems on hold.
    Base::ResultCode OnClaimTotalGemHolding();
    void OnUnlockAutoBooster();

    void CheckRefreshNewDay();
    void UpdateRealTime(float dt) override;
    /// With the auto booster, starts every idle booster and tells whether there was one. The caller saves.
    bool UpdateAutoBooster();
    /// The gems of one activation, up to the day's limit. The caller saves.
    void CheckAddGemBonus();
    void ReloadBoosterBuffSummary();

private:
    void Activate(int id);
    void AnnounceChange();

    Engine::Ref<const BoosterConfigData> _boosterConfigData;
    std::vector<Effect::EffectData> _boosterAffectingSummary;
    /// The seconds that have passed but have not been taken off the boosters yet.
    float _deltaTime = 0;
};

}  // namespace Booster
