#pragma once

#include "Scripts/Player/BasePlayerCollection.h"
#include "Scripts/TimeManager/TimeService.h"

#include <map>
#include <string>
#include <vector>

namespace Shop {

/// What the player has taken from the shop, and when each sale began.
struct PlayerShopCollection final : Player::BasePlayerCollection {
    void Describe(SaveLoad::Archive& archive) override;

    void OnSpecialPackActivated(const std::string& gameProductId);
    void OnPackBought(const std::string& gameProductId) { ++PackBought[gameProductId]; }
    void OnNewDayRefresh();

    /// The UTC midnight at which the count of free gems began.
    Engine::DateTime TimeRefreshNewDay = TimeService::TodayMidnight();
    /// The midnights of the days whose free gems were given, in the order given.
    std::vector<Engine::DateTime> DaysGiven;
    int GemFreeWatchedAdNumber = 0;
    /// How often each offer has been taken.
    std::map<std::string, int> PackBought;
    std::map<std::string, Engine::DateTime> SpecialPacksActivated;
    /// The sales that have ended. A sale once ended stays so, though the clock be set back before its end.
    std::vector<std::string> SpecialPacksEnded;
    bool FirstPurchaseReceived = false;
    std::vector<int> ListIdGoldBuff;

    // Whether each of the main menu's popups has been seen in this run. They are not saved.
    bool FirstPurchaseShowInSeason = false;
    bool FirstPetSaleShowInSeason = false;
    bool FirstItemSaleShowInSeason = false;
    bool FirstPacksSaleShowInSeason = false;
};

}  // namespace Shop
