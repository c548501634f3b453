/*
 * Fits the shared collectible service to items: the constructor hands the base its costs, result
 * codes and messages, and SetUp loads the catalogue before the base sets itself up.
 */
#include "Scripts/Item/ItemService.h"

#include "Scripts/LoadResource/LoadResourceService.h"

namespace Item {

using MessagePubSub::MessageId;

// Ten single summons would cost 10 * 100 = 1000 gems; the set of ten costs 950. Designated
// initialisers must keep the order in which the struct declares its fields.
ItemService::ItemService()
    : PersistedCollectibleService({
          .ResourceType = Resource::ResourceType::item,
          .SpendSource = Resource::SpendSource::summon_item,
          .SummonOneCost = ItemConstant::ITEM_SUMMON_ONE_COST_GEM,
          .SummonTenCost = ItemConstant::ITEM_SUMMON_TEN_COST_GEM,
          .NotOwnedCode = Base::LogicCode::ITEM_NOT_OWNED,
          .MaxLevelCode = Base::LogicCode::ITEM_ALREADY_MAX_LEVEL,
          .NoSummonDataCode = Base::LogicCode::ITEM_SUMMON_NOT_HAVE_DATA,
          .NewOwnedMessage = MessageId::item_new_owned,
          .EnhancedMessage = MessageId::item_enhanced,
          .SummonedMessage = MessageId::item_summon_success,
          .CanEnhanceDot = MessagePubSub::NotificationType::item_can_enhance,
      }) {}

void ItemService::SetUp() {
    // Loading the collection sums its effects, which takes the tables.
    _configData = LoadResourceService::LoadCsv<ItemDataConfig>();
    // Config() dereferences _configData, so this call cannot move above the load.
    PersistedCollectibleService::SetUp();
}

}  // namespace Item
