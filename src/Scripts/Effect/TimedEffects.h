#pragma once

#include "Scripts/Effect/EffectBase.h"

// The timed effect of each EffectType. The three stat kinds change their unit; the other two announce themselves on the
// bus, where the battle picks them up.
namespace Effect {

class EffectStatChange final : public EffectBase {
public:
    Effect::EffectType EffectType() const override { return Effect::EffectType::stat_change; }

private:
    void OnEnterStatus() override;
    void OnExitStatus() override;
};

class EffectBaseStatChange final : public EffectBase {
public:
    Effect::EffectType EffectType() const override { return Effect::EffectType::base_stat_change; }

private:
    void OnEnterStatus() override;
    void OnExitStatus() override;
};

/// Does nothing on a unit that is no tower.
class EffectTowerStatChange final : public EffectBase {
public:
    Effect::EffectType EffectType() const override { return Effect::EffectType::tower_stat_change; }

private:
    void OnEnterStatus() override;
    void OnExitStatus() override;
};

class EffectCampaignGoldEarn final : public EffectBase {
public:
    Effect::EffectType EffectType() const override { return Effect::EffectType::campaign_gold_earn; }

private:
    void OnEnterStatus() override { Announce(true); }
    void OnExitStatus() override { Announce(false); }
    void Announce(bool isActive) const;
};

class EffectFoodProductionChange final : public EffectBase {
public:
    Effect::EffectType EffectType() const override { return Effect::EffectType::food_production_change; }

private:
    void OnEnterStatus() override { Announce(true); }
    void OnExitStatus() override { Announce(false); }
    void Announce(bool isActive) const;
};

}  // namespace Effect
