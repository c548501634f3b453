/*
 * Works out a unit's current stats from its constant ones and two sets of buffs, and keeps its
 * health beside them. A change in either set leads to Recalculate, which starts again from the
 * constant stats, so a buff is never laid over its own earlier result. Around each change of the
 * maximum, health is turned into a fraction and back. ChangeHealth is the path for wounds and
 * healing, and publishes the results. SetCharacterBridge must come before InitStats, which reads
 * the unit's id and side through it.
 */
#include "Scripts/Character/CharacterStatsBridge.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/Character/CharacterEffectBridge.h"
#include "Scripts/Effect/EffectService.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"

#include <algorithm>
#include <cmath>

namespace Character {

using Effect::EffectData;
using Effect::EffectType;
using MessagePubSub::MessageId;
using Resource::BigNumber;

void CharacterStatsBridge::OnCreate() {
    // From here on a message can set off ReloadEffectBuffs, which needs characterBridge to know
    // the side.
    MessageExtension::Sub(this, MessageId::effect_passive_changed, &CharacterStatsBridge::ReloadEffectBuffs);
}

void CharacterStatsBridge::SetCharacterBridge(CharacterBridge& bridge) {
    characterBridge = bridge;
}

void CharacterStatsBridge::InitStats(float multiplier) {
    LoadStats(multiplier);
    ReloadEffectBuffs();
}

void CharacterStatsBridge::LoadStats(float) {
    SetStats(LoadResourceService::LoadCsv<CharacterDataConfig>()->GetCharacterStats(characterBridge->characterId,
                                                                                    characterBridge->CharacterType()));
}

void CharacterStatsBridge::SetStats(const Stats& stats) {
    // currentStats has to be set before the health, whose maximum is read from it.
    currentStats = constantStats = stats;
    SetHealthFraction(1);
}

std::vector<EffectData> CharacterStatsBridge::PassiveEffects(EffectType type) const {
    const bool isAlly = characterBridge->CharacterType() == CharacterType::ally;
    return PlayerService::EffectService().GetEffectData(
        isAlly ? Effect::EffectTarget::ally : Effect::EffectTarget::enemy, type);
}

void CharacterStatsBridge::ReloadEffectBuffs() {
    // Both sets are replaced before either result is tested. Put straight into the condition, the
    // second call would be skipped whenever the first returned true.
    const bool hasBaseChanges = _baseStatChangeBuffTaking.Replace(PassiveEffects(EffectType::base_stat_change));
    const bool hasChanges = _statChangeBuffTaking.Replace(PassiveEffects(EffectType::stat_change));
    if (hasBaseChanges || hasChanges) {
        Recalculate();
    }
}

void CharacterStatsBridge::OnBaseStatEffectBuffAdd(const EffectData& effect) {
    if (_baseStatChangeBuffTaking.Add(effect)) {
        Recalculate();
    }
}

void CharacterStatsBridge::OnBaseStatEffectBuffRemove(const EffectData& effect) {
    if (_baseStatChangeBuffTaking.Remove(effect)) {
        Recalculate();
    }
}

void CharacterStatsBridge::OnStatEffectBuffAdd(const EffectData& effect) {
    if (_statChangeBuffTaking.Add(effect)) {
        Recalculate();
    }
}

void CharacterStatsBridge::OnStatEffectBuffRemove(const EffectData& effect) {
    if (_statChangeBuffTaking.Remove(effect)) {
        Recalculate();
    }
}

void CharacterStatsBridge::Recalculate() {
    RefreshCurrentStats();
    LoadAllCurrentEffectBuff();
}

void CharacterStatsBridge::RefreshCurrentStats() {
    // Taken while the old maximum still stands, since health means nothing as a fraction of the
    // new one.
    const float fraction = GetCurrentHealthPercent();
    currentStats = constantStats;
    SetHealthFraction(fraction);
}

void CharacterStatsBridge::LoadAllCurrentEffectBuff() {
    // The order matters: the second set is worked out on values that the first has already
    // changed.
    Apply(_baseStatChangeBuffTaking);
    Apply(_statChangeBuffTaking);
}

void CharacterStatsBridge::Apply(const StatBuffs& buffs) {
    for (const auto& [stat, sums] : buffs.SumsByStat()) {
        const float fraction = GetCurrentHealthPercent();
        currentStats.ReplaceStat(stat, EffectHelper::CalculateEffectValue(GetCurrentStat(stat), sums));
        // Health is the one stat with a running value beside it. At 50 of 100, a buff that lifts
        // the maximum to 150 keeps the fraction of 0.5 and so gives 75.
        if (stat == StatType::health) {
            SetHealthFraction(fraction);
        }
    }
}

void CharacterStatsBridge::SetHealthFraction(float fraction) {
    // A product is approximate, and full health must not come out a hair above the maximum.
    const BigNumber& maximum = GetCurrentStat(StatType::health);
    // The exact comparison holds for full health, because GetCurrentHealthPercent then divides 100
    // by 100.
    _currentHealth = fraction == 1 ? maximum : maximum * fraction;
}

float CharacterStatsBridge::GetCurrentHealthPercent() const {
    // Must come first: the lower bound below would otherwise give the dead 0.01, and a maximum of
    // 0 would be a divisor.
    if (IsDead()) {
        return 0;
    }
    // 333 of 1000 gives 0.33, and 999 of 1000 gives 1. 3 of 1000 rounds to 0 and is lifted to
    // 0.01, so that the living do not read as dead.
    const double percent = std::nearbyint(double{_currentHealth / GetCurrentStat(StatType::health)} * 100);
    return static_cast<float>(std::max(percent, 1.0) / 100);
}

void CharacterStatsBridge::ChangeHealth(bool isAdd, const BigNumber& healthChange) {
    _currentHealth = isAdd ? std::min(GetCurrentStat(StatType::health), _currentHealth + healthChange)
                           : _currentHealth - healthChange;
    if (IsDead()) {
        // Resets the health before the bar is told, so that the message does not carry what a
        // subtraction such as 30 - 50 leaves.
        MakeCharacterDie();
    }
    NotifyCharacterHealthBar();
    if (IsDead()) {
        NotifyCharacterDie();
    }
}

void CharacterStatsBridge::ChangeHealthByPercent(float percent) {
    // The value is a fraction, 0.5 for half, and is not clamped, so callers have to keep it
    // between 0 and 1.
    SetHealthFraction(percent);
    NotifyCharacterHealthBar();
}

void CharacterStatsBridge::RegenHealthByPercent(float regenPercent) {
    // The share is of the maximum, not of what is left: at 90 of 100, 0.25 adds 25, and
    // ChangeHealth stops at 100.
    ChangeHealth(true, GetCurrentStat(StatType::health) * regenPercent);
}

void CharacterStatsBridge::NotifyCharacterHealthBar() {
    MessageExtension::Pub(MessageId::character_health_change,
                          HealthBarChangeMessage{characterBridge->GetIDInstance(), GetCurrentHealthPercent(),
                                                 _currentHealth.GetValueTextInNormal()});
}

void CharacterStatsBridge::NotifyCharacterDie() {
    if (const auto& effects = characterBridge->CharacterEffectBridge()) {
        // Effects end before the death is announced. Should an exit lead to Recalculate, the
        // fraction is 0 by then and the unit stays dead.
        effects->RemoveAllEffect();
    }
    MessageExtension::Pub(MessageId::character_die, characterBridge->GetIDInstance());
}

}  // namespace Character
