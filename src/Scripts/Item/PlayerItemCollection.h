/*
 * Stores the owned items in the shared OwnedCollection and gives its methods item names. Describe
 * lets the base list its fields first and then adds the items.
 */
#pragma once

#include "Scripts/Collectible/OwnedCollection.h"
#include "Scripts/Item/ItemConstant.h"

namespace Item {

using PlayerItem = Collectible::OwnedRecord;

/// The player's items and the progress of their summoning.
struct PlayerItemCollection final : Collectible::OwnedCollection {
    void Describe(SaveLoad::Archive& archive) override {
        OwnedCollection::Describe(archive);
        // The second name is the cloud's. Changing a name cuts the link to data already stored
        // under it.
        archive.Field("ItemOwned", ItemTag::ITEM_OWNED, Owned);
    }

    bool IsItemOwned(int itemId) const { return Find(itemId) != nullptr; }
    const PlayerItem* GetPlayerItem(int itemId) const { return Find(itemId); }
    int GetItemNumber(int itemId) const { return GetNumber(itemId); }
    int GetItemLevel(int itemId) const { return GetLevel(itemId); }
    void AddItem(int itemId, int number) { Add(itemId, number); }
    // Nothing here works out the maximum level; both numbers are passed on as the caller gives
    // them.
    void OnEnhanceOneItemToMaxLevel(int itemId, int levelAdd, int fragmentNeed) {
        Enhance(itemId, levelAdd, fragmentNeed);
    }
};

}  // namespace Item
