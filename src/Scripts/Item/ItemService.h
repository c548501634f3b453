/*
 * Offers the shared collectible rules under item names. Queries read the catalogue or the player's
 * collection, while earning, enhancing and summoning go to the base class. The base gets at the
 * item tables through the Config override, so the same rules work on this catalogue.
 */
#pragma once

#include "Scripts/Collectible/CollectibleService.h"
#include "Scripts/Item/ItemDataConfig.h"
#include "Scripts/Item/PlayerItemCollection.h"

namespace Item {

/// Keeps the player's items. They follow the rules of CollectibleService and add none.
class ItemService final
    : public Collectible::PersistedCollectibleService<PlayerItemCollection, Player::PlayerCollectionName::player_item> {
public:
    ItemService();
    void SetUp() override;

    // Valid only after SetUp, which fills _configData.
    const Collectible::Catalogue& Config() const override { return *_configData; }
    const ItemDataConfig& GetItemConfigData() const { return *_configData; }

    Resource::RarityType GetItemRarity(int itemId) const { return _configData->GetItemRarityType(itemId); }
    // Null for an item that the player does not own. ModalItemDetail asks anew at each refresh and
    // does not keep the pointer.
    const PlayerItem* GetPlayerItem(int itemId) const { return Collection().GetPlayerItem(itemId); }
    std::vector<PlayerItem> GetAllOwnedItems() const { return GetAllOwned(); }
    std::vector<PlayerItem> GetAllOwnedItemsSorted() const { return GetAllOwnedSorted(); }
    std::vector<Effect::EffectData> GetOneItemEffects(int itemId) const { return GetOwnedEffects(itemId); }
    const std::vector<Effect::EffectData>& GetItemBuffEffectsSummary() const { return GetEffectsSummary(); }
    bool CheckItemsCanEnhance() const { return CanEnhanceAny(); }

    void OnEarnItem(int itemId, int number) { Earn(itemId, number); }
    // Anything but SUCCESS is a refusal, which the caller has to show.
    Base::ResultCode OnEnhanceOneItem(int itemId) { return Enhance(itemId); }
    Base::ResultCodeWithRewards OnSummonOneItem() { return SummonOne(); }
    Base::ResultCodeWithRewards OnSummonTenItem() { return SummonTen(); }

private:
    // The copy that LoadCsv shares with its other callers, hence const.
    Engine::Ref<const ItemDataConfig> _configData;
};

}  // namespace Item
