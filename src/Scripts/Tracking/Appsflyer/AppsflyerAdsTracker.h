#pragma once

#include <array>
#include <string>

namespace Platform {
struct AdInfo;
}

namespace Tracking {

/// Reports ads to the attribution service.
class AppsflyerAdsTracker {
public:
    void LogAdsComplete(const Platform::AdInfo& adInfo, const std::string& adType);
    /// Sends nothing unless `count`, the number of ads watched, is a milestone.
    void LogTimeAdsComplete(int count);

private:
    std::array<int, 7> _timeWatchAdsTarget{3, 5, 10, 20, 30, 40, 50};
};

}  // namespace Tracking
