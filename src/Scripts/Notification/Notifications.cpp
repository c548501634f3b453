/*
 * Decides for each kind of dot whether it shows, by asking the game's services at the moment of
 * the call. Conditions tied to a feature test its unlock first, so a locked feature shows no dot,
 * whatever its service would say.
 */
#include "Scripts/Notification/Notifications.h"

#include "Scripts/Booster/BoosterService.h"
#include "Scripts/DailyQuest/DailyQuestService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "common/Singleton.h"

namespace Notification {
namespace {

using UnlockFeature::FeatureType;

// Can yield only normal or none; a condition that may show the ad dot has to return its own value.
ShowNotificationType DotIf(bool condition) {
    return condition ? ShowNotificationType::normal : ShowNotificationType::none;
}

bool IsUnlocked(FeatureType feature) {
    return Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(feature);
}

}  // namespace

ShowNotificationType BoosterGemBonusClaimableNotification::GetNotification() const {
    return DotIf(PlayerService::BoosterService().GetGemTotalHolding() > 0);
}

ShowNotificationType FirstPurchaseCanReceiveNotification::GetNotification() const {
    return DotIf(PlayerService::ShopService().CanReceiveFirstPurchaseReward());
}

ShowNotificationType ShopGemFreeNotification::GetNotification() const {
    const Shop::ShopService& shop = PlayerService::ShopService();
    // Yesterday's count stands until the shop is next opened, which is what the dot is there to bring about.
    const bool isNewDay = shop.GetRemainTimeToRefreshNewDay() <= TimeManager::TimeSpan::zero();
    // With no gems left and a remaining time of zero or less, isNewDay alone is enough for the
    // dot. Once showNoticeFreeGem is true the dot stays off, even on a new day.
    return DotIf(IsUnlocked(FeatureType::shop) && (shop.HasFreeGemsLeft() || isNewDay) && !shop.showNoticeFreeGem);
}

ShowNotificationType ItemCanEnhanceNotification::GetNotification() const {
    return DotIf(IsUnlocked(FeatureType::item) && PlayerService::ItemService().CheckItemsCanEnhance());
}

ShowNotificationType DailyQuestClaimableNotification::GetNotification() const {
    // Passes the service's answer through unchanged, because DotIf would lose the difference
    // between normal and ads.
    return PlayerService::DailyQuestService().GetDailyQuestCanClaim();
}

ShowNotificationType PetCanEnhanceNotification::GetNotification() const {
    return DotIf(IsUnlocked(FeatureType::pet) && PlayerService::PetService().CheckPetsCanEnhance());
}

}  // namespace Notification
