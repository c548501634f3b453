/*
 * Turns one mediated ad's record into a revenue report for the attribution service, with its
 * placement and ad unit as extra values. It calls the service directly and not through
 * UnlessCheater, so no account is filtered out here.
 */
#include "Scripts/Tracking/Appsflyer/AppsflyerConnectorAdsTracker.h"

#include "Platform/AdMediation.h"
#include "Platform/Attribution.h"
#include "common/Singleton.h"

namespace Tracking {

void AppsflyerConnectorAdsTracker::LogAdsRevenue(const Platform::AdInfo& adInfo) {
    Singleton::Of<Platform::Attribution>().LogAdRevenue(
        {.MonetizationNetwork = adInfo.NetworkName,
         .MediationNetwork = Platform::AdMediation::NAME,
         .Currency = Platform::AdInfo::CURRENCY,
         .Revenue = adInfo.Revenue},
        {{"placement", adInfo.Placement}, {"ad_unit", adInfo.AdUnitIdentifier}});
}

}  // namespace Tracking
