#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Ads/AdPlacementType.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ads {

/// A button that gives its owner's reward for a watched ad, or at once when the player owns remove-ads.
class ButtonAd final : public Engine::Component, public TimeManager::IUpdateInRealTime {
public:
    void Bind(Engine::Fields& fields) override;

    /// `callback` gets true when the reward is earned and false when no ad could be shown. It is never called once this
    /// button is destroyed, so it may capture the view that holds the button.
    void SetOnClickWatchAd(std::function<void(bool)> callback, AdPlacementType placement);
    /// Taps grant without an ad until the next SetOnClickWatchAd.
    void SetForceNoAdsThisTime();
    void InitData(std::string text);
    void SetInteractable(bool interactable);

    void UpdateRealTime(float dt) override;

private:
    static constexpr float UPDATE_TIME_TIMER = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Says whether an ad is ready.
    bool ReloadData();
    bool IsFree() const;
    void OnClickWatchAd();

    Engine::Ref<Engine::Button> adButton;
    Engine::Ref<Engine::SceneObject> loadingAdBtn;
    Engine::Ref<Engine::SceneObject> iconAds;
    Engine::Ref<Engine::Text> contentTxt;

    std::function<void(bool)> _onWatchAdFinishAction;
    AdPlacementType _adPlacementType{};
    bool _isForceNoAds = false;
    /// Seconds until the next look for a ready ad.
    float _timer = 0;
};

}  // namespace Ads
