#pragma once

#include "Scripts/Collectible/CatalogueRows.h"

namespace Engine {
class Random;
}

namespace Collectible {

class Catalogue;
struct OwnedCollection;

/// Picks the id that a summon gives: first a rarity by the row's rates, then one of that rarity with even odds. What is
/// at the highest level is not drawn, and a rarity with nothing else left gives its share to the others. With no rate
/// left the rarity is common, and with nothing left of the rarity the id is the first one.
int Draw(const Catalogue& catalogue, const OwnedCollection& collection, const SummonConfigCsv& row,
         Engine::Random& random);

}  // namespace Collectible
