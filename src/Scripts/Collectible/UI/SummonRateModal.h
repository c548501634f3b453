#pragma once

#include "Scripts/UI/Dialogs/ModalRate.h"

namespace Collectible {

class CollectibleService;

/// The odds of a summon at each summon level, beginning with the player's own.
class SummonRateModal : public UI::ModalRate {
public:
    Engine::Task<> Initialize(Orvane::Args args) override;

private:
    virtual const CollectibleService& Service() const = 0;
    std::map<Resource::RarityType, float> GetRarityValues(int levelSummon) const override;
};

}  // namespace Collectible
