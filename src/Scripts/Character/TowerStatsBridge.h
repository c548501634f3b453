#pragma once

#include "Scripts/Character/CharacterStatsBridge.h"

namespace Character {

/// A tower's stats. Only tower effects count for it, the player's has the health that was bought for it, and it mends
/// itself a little every few seconds.
class TowerStatsBridge final : public CharacterStatsBridge {
public:
    void InitStats(float multiplier = 1) override;
    void LoadStats();
    void ReloadTowerEffectBuffs();
    void OnTowerStatEffectBuffAdd(const Effect::EffectData& effect);
    void OnTowerStatEffectBuffRemove(const Effect::EffectData& effect);
    void LoadAllCurrentEffectBuff() override { Apply(_statChangeBuffTaking); }
    void NotifyCharacterDie() override;

private:
    void OnCreate() override;
    void OnDisable() override { _regenHealth.Stop(); }
    Engine::Task<> AutoRegenHealthTower();

    StatBuffs _statChangeBuffTaking;
    Engine::Task<> _regenHealth;
};

}  // namespace Character
