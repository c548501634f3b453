/*
 * Collects the player's progress from several services and writes each figure to the analytics as
 * a text property. Everything runs inside one UnlessCheater call, so a cheater's properties are
 * left as they are. LogAnalyticsEvent calls this before each event it sends, so it runs often and
 * should stay cheap.
 */
#include "Scripts/Tracking/Firebase/FirebaseUserPropertyTracker.h"

#include "Platform/Analytics.h"
#include "Platform/Online.h"
#include "Scripts/Ads/AdsService.h"
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Campaign/CampaignHelper.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/MyFirebase/FirebaseService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Tracker.h"

#include <fmt/format.h>

namespace Tracking {
namespace {

// Properties are sent as text, so numbers are converted here: 3 becomes "3".
template <class T>
void Set(std::string_view property, const T& value) {
    Singleton::Of<Platform::Analytics>().SetUserProperty(property, fmt::to_string(value));
}

// Looks up the unit by the current age and the slot, so the answer may change when the player
// enters another age.
int HasUnit(const Campaign::CampaignService& campaign, int slot) {
    return campaign.IsCharacterUnlocked(CampaignHelper::GetCharacterId(campaign.GetCurrentAgeFullId(), slot)) ? 1 : 0;
}

// Two fixed decimals keep the text in one form: 1234.5 gives "1234.50", and a huge balance is
// written out in digits, not with an exponent.
std::string Balance(Money::MoneyType money) {
    return fmt::format("{:.2f}", PlayerService::MoneyService().GetMoney(money).GetValueInDouble());
}

}  // namespace

void FirebaseUserPropertyTracker::SetUserProperties() {
    // If one of the lookups throws, the properties above it are already set and those below keep
    // their old values. UnlessCheater logs the error, so the caller goes on to send its event.
    UnlessCheater([] {
        using namespace FirebaseUserProperty;
        Set(PLAYER_ID, Singleton::Of<MyFirebase::FirebaseService>().GetPlayerId());
        Set(APPSFLYER_ID, Platform::InstallationId());
        Set(CREATED_TIMESTAMP, PlayerService::AuthService().GetCreatedTime());
        Set(ONLINE_TIME, PlayerService::AuthService().GetRealOnlineTime());
        const Campaign::CampaignService& campaign = PlayerService::CampaignService();
        Set(MAX_STAGE, campaign.EnemyAgeReached());
        Set(BATTLE_COUNT, campaign.BattleCount());
        Set(BATTLE_COUNT_WITHIN_STAGE, campaign.BattleCountWithinAge());
        // The player's own age, whereas MAX_STAGE above is the enemy age reached.
        Set(EVOLVE_LEVEL, campaign.CurrentAge());
        Set(FOOD_LEVEL, campaign.FoodProductionLevel());
        Set(HEALTH_LEVEL, campaign.TowerHealthLevel());
        Set(ARMY_2, HasUnit(campaign, 2));
        Set(ARMY_3, HasUnit(campaign, 3));
        Set(IAA_COUNT, PlayerService::AdsService().GetTotalAdsWatched());
        Set(REMAINING_GOLD, Balance(Money::MoneyType::gold));
        Set(REMAINING_GEM, Balance(Money::MoneyType::gem));
    });
}

}  // namespace Tracking
