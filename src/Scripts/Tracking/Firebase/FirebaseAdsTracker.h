#pragma once

#include <array>

namespace Platform {
struct AdInfo;
}

namespace Tracking {

/// Reports rewarded ads to the analytics.
class FirebaseAdsTracker {
public:
    /// Sent for cheaters too: their ads earn the same.
    void LogAdImpression(const Platform::AdInfo* adInfo);
    /// Sends nothing unless `count`, the number of ads watched, is a milestone.
    void LogCampaignRewardShow(int count);

private:
    std::array<int, 8> _rewardedShowCampaignTarget{1, 2, 3, 5, 8, 10, 15, 20};
};

}  // namespace Tracking
