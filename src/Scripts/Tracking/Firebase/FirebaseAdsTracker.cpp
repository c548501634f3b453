/*
 * Sends two kinds of ad report that filter accounts differently. An impression goes out for
 * everyone, while the count of watched ads goes through UnlessCheater and only on a milestone. In
 * both, a failure is logged and does not reach the caller.
 */
#include "Scripts/Tracking/Firebase/FirebaseAdsTracker.h"

#include "Engine/Core/Log.h"
#include "Platform/AdMediation.h"
#include "Platform/Analytics.h"
#include "Scripts/Tracking/Firebase/Constant/FirebaseNames.h"
#include "Scripts/Tracking/Firebase/FirebaseUserPropertyTracker.h"
#include "Scripts/Tracking/Tracker.h"
#include "common/Singleton.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tracking {

void FirebaseAdsTracker::LogAdImpression(const Platform::AdInfo* adInfo) {
    if (!adInfo) {
        return;
    }
    // LogAnalyticsEvent would drop a cheater's event, so the refresh and the sending are done here
    // under a plain Guard. SetUserProperties keeps its own check, so a cheater's impression goes
    // out without a refresh.
    Engine::Log::Guard([&] {
        Singleton::Of<FirebaseUserPropertyTracker>().SetUserProperties();
        Singleton::Of<Platform::Analytics>().LogEvent(FirebaseEventName::AD_IMPRESSION,
                                                      {{FirebaseParam::SOURCE, adInfo->Placement},
                                                       {FirebaseParam::VALUE, adInfo->Revenue},
                                                       {FirebaseParam::CURRENCY, Platform::AdInfo::CURRENCY}});
    });
}

void FirebaseAdsTracker::LogCampaignRewardShow(int count) {
    // The search needs the milestones in ascending order; one added out of order could be missed.
    // A count of 5 is found and sent, 4 is not.
    if (std::ranges::binary_search(_rewardedShowCampaignTarget, count)) {
        UnlessCheater([&] {
            Singleton::Of<Platform::Analytics>().LogEvent(fmt::format(FirebaseEventName::CAMPAIGN_REWARD_SHOW, count));
        });
    }
}

}  // namespace Tracking
