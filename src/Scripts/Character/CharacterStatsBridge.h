#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Character/StatBuffs.h"
#include "Scripts/Character/Stats.h"

#include <string>
#include <vector>

namespace Character {

class CharacterBridge;

/// The payload of character_health_change.
struct HealthBarChangeMessage {
    int InstanceId;
    float CurrentHealthPercent;
    std::string CurrentHealthValueValue;
};

/// A unit's stats and health. It lays the player's effects over the table's values, keeps the unit's share of health
/// through every change of its maximum, and announces wounds and death on the bus.
class CharacterStatsBridge : public Engine::Component {
public:
    void SetCharacterBridge(CharacterBridge& bridge);

    /// The table's stats with the passive effects, at full health.
    virtual void InitStats(float multiplier = 1);
    void LoadStats(float multiplier = 1);
    /// Reads the side's passive effects anew. When none is left, the stats stay as they are until the next change.
    void ReloadEffectBuffs();

    void OnBaseStatEffectBuffAdd(const Effect::EffectData& effect);
    void OnBaseStatEffectBuffRemove(const Effect::EffectData& effect);
    void OnStatEffectBuffAdd(const Effect::EffectData& effect);
    void OnStatEffectBuffRemove(const Effect::EffectData& effect);
    /// Goes back to the stats without effects.
    void RefreshCurrentStats();
    /// Lays the base changes, and then the stat changes, over the current stats.
    virtual void LoadAllCurrentEffectBuff();

    const Resource::BigNumber& GetCurrentStat(StatType type) const { return currentStats.GetStat(type); }
    float GetCurrentStatWithNormalValue(StatType type) const { return currentStats.GetStatWithNormalValue(type); }

    const Resource::BigNumber& CurrentHealth() const { return _currentHealth; }
    /// A fraction in whole percent, and at least 0.01 for the living.
    float GetCurrentHealthPercent() const;
    bool IsDead() const { return !_currentHealth.IsGreaterThanZero(); }

    /// Publishes character_health_change, and then character_die if it leaves the unit dead.
    void ChangeHealth(bool isAdd, const Resource::BigNumber& healthChange);
    /// Sets health to a fraction of the maximum; never announces a death.
    void ChangeHealthByPercent(float percent);
    void RegenHealthByPercent(float regenPercent);
    /// Without any message.
    void MakeCharacterDie() { _currentHealth.ResetValue(); }

    void NotifyCharacterHealthBar();
    virtual void NotifyCharacterDie();

protected:
    void OnCreate() override;

    /// Makes these the stats with and without effects, at full health.
    void SetStats(const Stats& stats);
    /// The passive effects of that type on the unit's side.
    std::vector<Effect::EffectData> PassiveEffects(Effect::EffectType type) const;
    /// Works the current stats out from the constant ones.
    void Recalculate();
    void Apply(const StatBuffs& buffs);

    Engine::Ref<CharacterBridge> characterBridge;
    /// As the tables give them, and with the effects.
    Stats constantStats;
    Stats currentStats;

private:
    void SetHealthFraction(float fraction);

    Resource::BigNumber _currentHealth = Resource::BigNumber::One();
    StatBuffs _baseStatChangeBuffTaking;
    StatBuffs _statChangeBuffTaking;
};

}  // namespace Character
