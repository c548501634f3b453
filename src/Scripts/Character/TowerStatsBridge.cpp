/*
 * Works out a tower's stats from its table row, the campaign's health value and the tower effects,
 * and runs a loop that heals it. InitStats puts these in order, after which effect changes arrive
 * through the passive effect message or the add and remove calls, and lead to a recalculation when
 * they concern a stat.
 */
#include "Scripts/Character/TowerStatsBridge.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"

namespace Character {
namespace {
constexpr float REGEN_INTERVAL = 5;
}

void TowerStatsBridge::OnCreate() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::effect_passive_changed,
                          &TowerStatsBridge::ReloadTowerEffectBuffs);
}

void TowerStatsBridge::InitStats(float) {
    LoadStats();
    ReloadTowerEffectBuffs();
    // Health is set only once the base stats and the effects are in.
    ChangeHealthByPercent(1);
    // A second InitStats would otherwise leave two loops healing the same tower.
    _regenHealth.Stop();
    _regenHealth = AutoRegenHealthTower();
    _regenHealth.Forget();
}

void TowerStatsBridge::LoadStats() {
    const CharacterType side = characterBridge->CharacterType();
    Stats stats =
        LoadResourceService::LoadCsv<CharacterDataConfig>()->GetTowerStats(characterBridge->characterId, side);
    // The ally's health comes from the campaign and overrides the table; its other stats stay as
    // the table gives them.
    if (side == CharacterType::ally) {
        stats.ReplaceStat(StatType::health, PlayerService::CampaignService().GetCurrentTowerHealthValue());
    }
    SetStats(stats);
}

void TowerStatsBridge::ReloadTowerEffectBuffs() {
    if (_statChangeBuffTaking.Replace(PassiveEffects(Effect::EffectType::tower_stat_change))) {
        Recalculate();
    }
}

void TowerStatsBridge::OnTowerStatEffectBuffAdd(const Effect::EffectData& effect) {
    if (_statChangeBuffTaking.Add(effect)) {
        Recalculate();
    }
}

void TowerStatsBridge::OnTowerStatEffectBuffRemove(const Effect::EffectData& effect) {
    if (_statChangeBuffTaking.Remove(effect)) {
        Recalculate();
    }
}

void TowerStatsBridge::NotifyCharacterDie() {
    _regenHealth.Stop();
    CharacterStatsBridge::NotifyCharacterDie();
}

Engine::Task<> TowerStatsBridge::AutoRegenHealthTower() {
    while (true) {
        co_await Engine::Delay(REGEN_INTERVAL);
        // The tower may have died during the wait, so this is checked before healing.
        if (IsDead()) {
            co_return;
        }
        if (const float regen = GetCurrentStatWithNormalValue(StatType::health_regen); regen > 0) {
            RegenHealthByPercent(regen);
        }
    }
}

}  // namespace Character
