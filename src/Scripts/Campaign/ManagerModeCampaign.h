#pragma once

#include "Scripts/Effect/EffectHelper.h"
#include "Scripts/Gameplay/BattleManager.h"
#include "Scripts/Resource/BigNumber.h"

#include <string>
#include <vector>

namespace Effect {
struct EffectCampaignGoldEarnMessage;
}

namespace Campaign {

class CampaignConfigData;

/// Runs one campaign battle, tower against tower: it releases the enemy's waves and adds up the gold that kills and
/// hits on the enemy tower earn. The gold is paid exactly once: by the result dialog, or else when the battle closes.
class ManagerModeCampaign final : public Gameplay::BattleManager {
public:
    Gameplay::GameplayMode GameplayMode() const override { return Gameplay::GameplayMode::campaign; }

    /// Logs the battle's end, which settles it: paying `goldEarned` is then up to the caller. `coinAds` is 1 when an ad
    /// doubled it.
    void SendBattleEndTracking(Gameplay::BattleOutcome winType, const Resource::BigNumber& goldEarned, int coinAds);

private:
    /// The farthest that a coin flies from the enemy tower.
    static constexpr float TOWER_GOLD_DROP_X_RANGE = 10;

    void OnCreate() override;
    void OnOpenMode() override;
    void OnCloseMode() override;
    void AdvanceBattle(float dt) override;
    void OnEnemyDie(Character::CharacterBridge& enemy) override;
    void OnFinishGame(bool isWin) override;
    void PresentResult(bool isWin) override;

    void LoadNextWave();
    void SpawnEnemies();
    void OnCallSpawnPet(int petId);

    void OnEnemyTowerTakeDamageAction(const Resource::BigNumber& realDamageTaken);
    /// Adds to the total what the gold effects make of `base`.
    void EarnGold(const Resource::BigNumber& base);
    void LoadGoldEarnPassiveBuff();
    void OnEffectGoldEarnChange(const Effect::EffectCampaignGoldEarnMessage& message);
    void OnModalClose(const std::string& path);

    Engine::Ref<const CampaignConfigData> _campaignConfigData;
    int _enemyAgeId = 0;
    int _enemyTowerInstanceId = 0;

    /// The next wave to release.
    int _currentWave = 0;
    /// True once the last wave is out; no more follow.
    bool _isLooping = false;
    float _spawnDelayTimer = 0;

    Resource::BigNumber _totalGoldDrop;
    std::vector<Effect::EffectData> _goldEarnPassiveBuff;
    Effect::EffectSums _goldEarnEffectBuff;
    bool _isSettled = false;
};

}  // namespace Campaign
