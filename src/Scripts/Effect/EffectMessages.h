#pragma once

#include "Scripts/Effect/EffectData.h"

// What timed effects announce on the bus as they begin and end. Receivers add the value to their sum of that kind while
// isActive is true, and take it out again when it is false.
namespace Effect {

struct EffectCampaignGoldEarnMessage {
    bool isActive;
    CalculationType calculationType;
    float value;
};

struct EffectFoodProductionChangeMessage {
    bool isActive;
    EffectData effectData;
};

}  // namespace Effect
