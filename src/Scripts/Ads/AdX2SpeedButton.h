#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/TimeManager/TimeConstant.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace AdConstant {
/// The seconds of double speed that are used before the time left is saved.
inline constexpr float TIME_CHECK = 3;
}  // namespace AdConstant

namespace Ads {

/// The speed control of the battle screens: an offer, a countdown while an ad's double speed lasts, or a badge when it
/// is owned for good. It is what uses the time up, in real seconds of unpaused battle.
class AdX2SpeedButton final : public Engine::Component, public TimeManager::IUpdateInRealTime {
public:
    void Bind(Engine::Fields& fields) override;
    void UpdateRealTime(float dt) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReloadData();
    void StopCounting();
    void HandOverTime();
    void OnCampaignFinishGame();

    Engine::Ref<Engine::Button> buttonAd;
    Engine::Ref<Engine::SceneObject> x2RunningObj;
    Engine::Ref<Engine::Text> x2RemainTimeTxt;
    Engine::Ref<Engine::SceneObject> x2SpeedPermanentObj;

    TimeManager::TimeSpan _remainTime{};
    /// The seconds used that the service has not been told of yet.
    float _saveTimer = 0;
};

}  // namespace Ads
