#include "Scripts/Resource/ResourceService.h"

#include "Scripts/Item/ItemService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"

namespace ResourceService {

using Money::MoneyType;
using namespace Resource;

namespace {

void Grant(const ResourceItem& reward) {
    switch (reward.ResourceType) {
    case ResourceType::money:
        PlayerService::MoneyService().AddMoney(static_cast<MoneyType>(reward.ResourceId), reward.ResourceBigNumber);
        break;
    case ResourceType::item:
        PlayerService::ItemService().OnEarnItem(reward.ResourceId, reward.ResourceBigNumber.GetValueInInteger());
        break;
    case ResourceType::pet:
        PlayerService::PetService().OnEarnPet(reward.ResourceId, reward.ResourceBigNumber.GetValueInInteger());
        break;
    default: break;
    }
}

}  // namespace

void Add(ResourceItem reward, [[maybe_unused]] EarnSource earnSource, [[maybe_unused]] const SourceId& earnSourceId,
         [[maybe_unused]] ResourceFromType fromType) {
    Grant(reward);
}

void AddAll(std::vector<ResourceItem> rewards, EarnSource earnSource, const SourceId& earnSourceId,
            ResourceFromType fromType) {
    for (const ResourceItem& reward : rewards) {
        Add(reward, earnSource, earnSourceId, fromType);
    }
}

void AddMoney(MoneyType moneyType, const BigNumber& value, EarnSource earnSource, const SourceId& earnSourceId,
              ResourceFromType fromType) {
    Add({moneyType, value}, earnSource, earnSourceId, fromType);
}

void SubMoney(MoneyType moneyType, BigNumber value, [[maybe_unused]] SpendSource spendSource,
              [[maybe_unused]] const SourceId& spendSourceId) {
    PlayerService::MoneyService().SubMoney(moneyType, value);
}

double GetRemainValue(ResourceType resourceType, int resourceId) {
    switch (resourceType) {
    case ResourceType::money:
        return PlayerService::MoneyService().GetMoney(static_cast<MoneyType>(resourceId)).GetValueInDouble();
    case ResourceType::item: {
        const Item::PlayerItem* item = PlayerService::ItemService().GetPlayerItem(resourceId);
        return item ? item->Number : 0;
    }
    default: return 0;
    }
}

}  // namespace ResourceService
