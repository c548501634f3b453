#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/TimeManager/TimeConstant.h"
#include "Scripts/TimeManager/TimeUpdateService.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ads {

/// The speed control of the main menu and the campaign screen: an offer, a countdown while an ad's double speed lasts,
/// or a badge when it is owned for good. In a battle it counts along with the battle, which spends the time.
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

    Engine::Ref<Engine::Button> buttonAd;
    Engine::Ref<Engine::SceneObject> x2RunningObj;
    Engine::Ref<Engine::Text> x2RemainTimeTxt;
    Engine::Ref<Engine::SceneObject> x2SpeedPermanentObj;

    TimeManager::TimeSpan _remainTime{};
};

}  // namespace Ads
