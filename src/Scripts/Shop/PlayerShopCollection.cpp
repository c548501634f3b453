/*
 * Describes the saved shop state to the archive and updates two parts of it, the start times of
 * sales and the count of free gems. A field that Describe does not name is not saved by it.
 */
#include "Scripts/Shop/PlayerShopCollection.h"

#include "Scripts/Shop/ShopTag.h"

namespace Shop {

void PlayerShopCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("TimeRefreshNewDay", ShopTag::TIME_REFRESH_NEW_DAY, TimeRefreshNewDay);
    archive.Field("DaysGiven", ShopTag::DAYS_GIVEN, DaysGiven);
    archive.Field("GemFreeWatchedAdNumber", ShopTag::GEM_FREE_WATCH_ADS_NUMBER, GemFreeWatchedAdNumber);
    archive.Field("PackBought", ShopTag::PACK_BOUGHT, PackBought);
    archive.Field("SpecialPacksActivated", ShopTag::SPECIAL_PACK_ACTIVATED, SpecialPacksActivated);
    archive.Field("SpecialPacksEnded", ShopTag::SPECIAL_PACK_ENDED, SpecialPacksEnded);
    archive.Field("FirstPurchaseReceived", ShopTag::FIRST_PURCHASE_RECEIVED, FirstPurchaseReceived);
    archive.Field("ListIdGoldBuff", ShopTag::LIST_ID_GOLD_BUFF, ListIdGoldBuff);
    // The counts are checked after the fields are described, so a load is judged by the values it
    // brought in.
    archive.RequireCounts({GemFreeWatchedAdNumber});
    for (const auto& [product, times] : PackBought) {
        archive.RequireCounts({times});
    }
}

void PlayerShopCollection::OnSpecialPackActivated(const std::string& gameProductId) {
    // Activating a pack again overwrites its earlier start time.
    SpecialPacksActivated[gameProductId] = TimeService::CurrentTime();
}

void PlayerShopCollection::OnNewDayRefresh() {
    // Only the count is reset; TimeRefreshNewDay and DaysGiven stay as they are.
    GemFreeWatchedAdNumber = 0;
}

}  // namespace Shop
