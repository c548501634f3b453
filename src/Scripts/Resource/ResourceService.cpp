/*
 * Routes rewards and spending to the player's services and reports them to the tracker. AddAll and
 * AddMoney both end in Add, which grants first and then picks the kind of event from where the
 * grant came from. SubMoney takes the money and then logs it, while GetRemainValue only reads
 * balances.
 */
#include "Scripts/Resource/ResourceService.h"

#include "Scripts/Ads/AdsService.h"
#include "Scripts/Booster/BoosterService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/Tracking/Firebase/FirebaseResourceTracker.h"

namespace ResourceService {

using Money::MoneyType;
using namespace Resource;

namespace {

void Grant(const ResourceItem& reward) {
    switch (reward.ResourceType) {
    case ResourceType::money:
        // The id is cast unchecked, so it must be the value of a MoneyType.
        PlayerService::MoneyService().AddMoney(static_cast<MoneyType>(reward.ResourceId), reward.ResourceBigNumber);
        break;
    case ResourceType::auto_booster: PlayerService::BoosterService().OnUnlockAutoBooster(); break;
    case ResourceType::x2_speed_permanent: PlayerService::AdsService().OnPurchaseX2SpeedPermanent(); break;
    case ResourceType::remove_ad: PlayerService::AdsService().OnPurchaseRemoveAds(); break;
    case ResourceType::item:
        PlayerService::ItemService().OnEarnItem(reward.ResourceId, reward.ResourceBigNumber.GetValueInInteger());
        break;
    case ResourceType::pet:
        PlayerService::PetService().OnEarnPet(reward.ResourceId, reward.ResourceBigNumber.GetValueInInteger());
        break;
    case ResourceType::buff_gold: PlayerService::ShopService().OnPurchaseGoldBuff(reward.ResourceId); break;
    }
}

}  // namespace

void Add(ResourceItem reward, EarnSource earnSource, const SourceId& earnSourceId, ResourceFromType fromType) {
    // Granting comes first, so whatever the tracker reads of the player's holdings already
    // includes the reward.
    Grant(reward);

    auto& tracker = Singleton::Of<Tracking::FirebaseResourceTracker>();
    // Without ads, what an ad would have given has been paid for.
    if (fromType == ResourceFromType::iap ||
        (fromType == ResourceFromType::ads && PlayerService::AdsService().RemoveAdsActive())) {
        tracker.LogBuyResource(reward, earnSource, earnSourceId.value_or(""));
    } else if (fromType == ResourceFromType::normal || fromType == ResourceFromType::ads) {
        // A cheat grant matches neither branch: the player gets the reward, but nothing is logged.
        tracker.LogEarnResource(reward, earnSource, earnSourceId.value_or(""));
    }
}

// The list is a copy, so a grant that changes the caller's list cannot disturb the loop. Each
// reward is logged as an event of its own.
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

// The amount is taken by value, so a caller may pass the balance itself: subtracting from it
// leaves the logged amount as it was.
void SubMoney(MoneyType moneyType, BigNumber value, SpendSource spendSource, const SourceId& spendSourceId) {
    PlayerService::MoneyService().SubMoney(moneyType, value);
    // The money is gone by now whatever the source. Only none skips the report; cheat, which is
    // -1, is still logged.
    if (spendSource != SpendSource::none) {
        Singleton::Of<Tracking::FirebaseResourceTracker>().LogSpendResource({moneyType, value}, spendSource,
                                                                            spendSourceId.value_or(""));
    }
}

double GetRemainValue(ResourceType resourceType, int resourceId) {
    switch (resourceType) {
    case ResourceType::money:
        return PlayerService::MoneyService().GetMoney(static_cast<MoneyType>(resourceId)).GetValueInDouble();
    case ResourceType::item: {
        const Item::PlayerItem* item = PlayerService::ItemService().GetPlayerItem(resourceId);
        // An item the player has no record of comes back as null and counts as 0.
        return item ? item->Number : 0;
    }
    default: return 0;
    }
}

}  // namespace ResourceService
