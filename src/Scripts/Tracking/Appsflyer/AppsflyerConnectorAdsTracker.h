#pragma once

namespace Platform {
struct AdInfo;
}

namespace Tracking {

/// Reports what each ad earned to the attribution service, for cheaters too.
class AppsflyerConnectorAdsTracker {
public:
    void LogAdsRevenue(const Platform::AdInfo& adInfo);
};

}  // namespace Tracking
