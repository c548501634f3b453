/*
 * Tests three of the special pack conditions against the current state of other services, and
 * creates the condition object for a given ShopActivateType. As these tests read state and count
 * no messages, they can hold at the first evaluation.
 */
#include "Scripts/Shop/ShopActivaters.h"

#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Shop/ShopService.h"
#include "Scripts/UnlockFeature/UnlockFeatureService.h"
#include "Scripts/Utils/ClassHelper.h"
#include "common/Singleton.h"

#include <utility>

namespace Shop {

bool ShopFeatureUnlockedActivater::Holds() const {
    return Singleton::Of<UnlockFeature::UnlockFeatureService>().IsUnlocked(
        static_cast<UnlockFeature::FeatureType>(TargetId));
}

bool ShopMainQuestClaimedActivater::Holds() const {
    // Strictly greater, since the target quest must be behind the player: with target 5, quest 5
    // is not enough and quest 6 is.
    return PlayerService::MainQuestService().GetCurrentMainQuest().QuestId > TargetId;
}

bool ShopGoldBuffActivater::Holds() const {
    // TargetId is a number of purchases here, not an id: with 2, the condition holds from the
    // second purchase on.
    return PlayerService::ShopService().GetPackPurchasedNumber(targetProductId) >= TargetId;
}

}  // namespace Shop

namespace ShopHelper {
namespace {

// The factory searches only this list, so a new condition class must be added to it.
auto AllShopActivateTypes() {
    using namespace Shop;
    return ClassHelper::GetClassesOfType<ShopActivater, ShopFeatureUnlockedActivater, ShopMainQuestClaimedActivater,
                                         ShopXTimeUsePetActivater, ShopGoldBuffActivater>();
}

}  // namespace

std::shared_ptr<Shop::ShopActivater> CreateAndGetShopActivater(Shop::ShopActivateType activateType) {
    return ClassHelper::FirstOfKind(AllShopActivateTypes(), &Shop::ShopActivater::ShopActivateType, activateType);
}

}  // namespace ShopHelper
