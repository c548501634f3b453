#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"

#include <memory>
#include <string>

namespace Platform {

class Overlay;

struct AdInfo {
    static constexpr const char* CURRENCY = "USD";

    std::string NetworkName;
    std::string Placement;
    /// The local ad earns nothing.
    double Revenue = 0;
    std::string AdUnitIdentifier;
};

/// The ad service. Its one rewarded ad is an overlay that holds the game, counts down and then rewards; closing it
/// early gives nothing. The time scale is back to what it was before any event tells of the ad's end.
class AdMediation final : public Engine::Object {
public:
    static constexpr const char* NAME = "local_mediation";
    static constexpr float AD_SECONDS = 5;

    AdMediation();
    ~AdMediation() override;

    /// Raises Initialized on the next frame, with false when there is no key.
    void Initialize(std::string sdkKey, std::string userId);
    void SetHasUserConsent(bool consent) { _hasUserConsent = consent; }

    /// Raises Loaded or LoadFailed on the next frame.
    void LoadRewardedAd(std::string adUnitId);
    /// The ad is streamed, so a loaded one is not ready while there is no connection.
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    /// Uses up the loaded ad. Ends with DisplayFailed, or else with Hidden, which RewardReceived may precede.
    void ShowRewardedAd(std::string adUnitId, std::string placement);

    /// Lays a strip along the bottom of the screen for the rest of the run.
    void ShowBanner(std::string adUnitId, Engine::Color background);
    /// Opens a page with the service's state.
    void ShowMediationDebugger();

    Engine::Event<bool> Initialized;
    Engine::Event<> Loaded;
    Engine::Event<> LoadFailed;
    Engine::Event<> Displayed;
    Engine::Event<> DisplayFailed;
    Engine::Event<> Clicked;
    Engine::Event<> RewardReceived;
    Engine::Event<> Hidden;
    Engine::Event<const AdInfo&> RevenuePaid;
    Engine::Event<const AdInfo&> BannerRevenuePaid;

private:
    enum class Outcome { watched, closed, failed };

    Engine::Task<> RunInitialize(bool hasKey);
    Engine::Task<> RunLoad(std::string adUnitId);
    Engine::Task<> RunShow(AdInfo ad);
    Engine::Task<Outcome> Play(AdInfo ad);
    Engine::Task<> RunDebugger();

    bool _isInitialized = false;
    bool _hasUserConsent = false;
    std::string _userId;
    /// Empty while no ad is loaded.
    std::string _loadedAdUnit;
    int _adsShown = 0;
    std::unique_ptr<Overlay> _banner;
};

}  // namespace Platform
