/*
 * Puts item names on the shared Catalogue; the methods forward to inherited ones and add no logic.
 * A class of its own also gives items their own table, since LoadCsv finds the file by the full
 * type name and keeps one copy for each type.
 */
#pragma once

#include "Scripts/Collectible/Catalogue.h"

namespace Item {

using ItemSummonConfigCsv = Collectible::SummonConfigCsv;

/// The catalogue of the items, under their own names.
class ItemDataConfig final : public Collectible::Catalogue {
public:
    int GetItemLevelFragmentNeed(int level) const { return GetLevelFragmentNeed(level); }
    Resource::RarityType GetItemRarityType(int itemId) const { return GetRarityType(itemId); }
    std::vector<int> GetListItemByRarity(Resource::RarityType rarity) const { return GetIdsOfRarity(rarity); }
    std::vector<int> GetAllItems() const { return GetAllIds(); }
    Collectible::IdsByRarity GetItemsByRarity() const { return GetIdsByRarity(); }
    std::vector<Effect::EffectData> GetItemEffect(int itemId, int level) const { return GetEffects(itemId, level); }
    // The result can be empty, so check it before use.
    std::optional<ItemSummonConfigCsv> GetItemSummonConfig(int level) const { return GetSummonConfig(level); }
};

}  // namespace Item
