#pragma once

#include "Scripts/Ads/AdPlacementType.h"

#include <functional>
#include <memory>
#include <string>

namespace Ads {

class MaxMediationController;

/// The game's way to a rewarded ad: it shows one and answers whether the reward was earned.
class AdsController {
public:
    AdsController();
    ~AdsController();

    /// Starts the ad service.
    void InitData();

    /// `callback` gets true after a watched ad and false when none can be shown. It is not called for an ad that the
    /// player closes early. It is kept while the ad plays, so what it refers to must be safe to reach seconds later.
    void ShowAd(std::function<void(bool)> callback, AdPlacementType placement, const std::string& placementParam = "");
    bool IsHaveVideoRewardedAds() const;

    /// The game has no banner: there is nothing to show, and the battle screens leave no room for one.
    void ShowBanner(bool) {}
    float GetBannerHeight() const { return 0; }

    void ShowMaxDebugger();

private:
    std::unique_ptr<MaxMediationController> _maxMediationController;
};

}  // namespace Ads
