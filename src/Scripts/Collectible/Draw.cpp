/*
 * Makes the random choice behind a summon in two steps, the rarity and then the id, after removing
 * whatever can no longer be drawn.
 */
#include "Scripts/Collectible/Draw.h"

#include "Engine/Core/Random.h"
#include "Scripts/Collectible/Catalogue.h"
#include "Scripts/Collectible/OwnedCollection.h"

namespace Collectible {
namespace {

using Resource::RarityType;

// Rates need not add up to 100, as the roll runs up to their sum. With 70, 20 and 10, a roll of 75
// passes the first, leaves 5, and lands on the second.
RarityType RandomRarity(const RarityRates& rates, Engine::Random& random) {
    float sum = 0;
    for (const auto& [rarity, rate] : rates) {
        sum += rate;
    }
    float roll = random.Range(0.0f, sum);
    for (const auto& [rarity, rate] : rates) {
        if (rate >= roll) {
            return rarity;
        }
        roll -= rate;
    }
    return RarityType::common;
}

}  // namespace

int Draw(const Catalogue& catalogue, const OwnedCollection& collection, const SummonConfigCsv& row,
         Engine::Random& random) {
    const auto candidatesOf = [&](RarityType rarity) {
        std::vector<int> ids = catalogue.GetIdsOfRarity(rarity);
        // An id not yet owned has the first level here, so it stays in.
        std::erase_if(ids, [&](int id) { return collection.GetLevel(id) >= CollectibleConstant::MAX_LEVEL; });
        return ids;
    };

    RarityRates rates = row.GetRarityRate();
    // Must happen before the roll, or an exhausted rarity could still win it.
    std::erase_if(rates, [&](const auto& entry) { return candidatesOf(entry.first).empty(); });

    const std::vector<int> candidates = candidatesOf(RandomRarity(rates, random));
    return candidates.empty() ? CollectibleConstant::FIRST_ID
                              : candidates[random.Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Collectible
