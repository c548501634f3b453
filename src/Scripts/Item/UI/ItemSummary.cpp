/*
 * Fills an item's card, name, rarity and effects from a record and an effect list that the caller
 * supplies. Bind adds to the holder's own Fields, so the names here must differ from the holder's.
 */
#include "Scripts/Item/UI/ItemSummary.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Collectible/UI/Wording.h"
#include "Scripts/Item/UI/ItemElement.h"
#include "Scripts/Localize/LocalizeService.h"

namespace Item {

void ItemSummary::Bind(Engine::Fields& fields) {
    fields.Add("itemElement", itemElement);
    fields.Add("nameTxt", nameTxt);
    fields.Add("rarityTxt", rarityTxt);
    fields.Add("effectsTxt", effectsTxt);
}

void ItemSummary::Show(const PlayerItem& item, const std::vector<Effect::EffectData>& effects) const {
    itemElement->InitData(item);
    // Item 7, for example, takes its name from the key item_name_7.
    nameTxt->SetText(LocalizeService::GetLocalizedString(fmt::format("item_name_{}", item.Id)));
    Collectible::ShowRarity(*rarityTxt, PlayerService::ItemService().GetItemRarity(item.Id));
    effectsTxt->SetText(Collectible::ListEffects(effects));
}

}  // namespace Item
