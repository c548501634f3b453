/*
 * Feeds the rates dialog from the catalogue, opening it at the player's summon level.
 */
#include "Scripts/Collectible/UI/SummonRateModal.h"

#include "Scripts/Collectible/CollectibleService.h"

namespace Collectible {

Engine::Task<> SummonRateModal::Initialize(Orvane::Args) {
    InitData(Service().GetSummonLevel(), Service().Config().GetMaxSummonLevel());
    LoadRate(Service().GetSummonLevel());
    return {};
}

RarityRates SummonRateModal::GetRarityValues(int levelSummon) const {
    // A level without a row gives an empty map, because rates of zero are dropped.
    return Service().Config().GetSummonConfig(levelSummon).value_or(SummonConfigCsv{}).GetRarityRate();
}

}  // namespace Collectible
