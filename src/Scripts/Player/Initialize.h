#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace MyAppsflyer {
class AppsflyerListener;
}

/// Stands in the first scene and starts the game when it is created. For the rest of the run it owns the time scale.
/// It is reached with SingleBehaviour::Of.
class Initialize final : public Engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    void Bind(Engine::Fields& fields) override;

    /// Also publishes time_scale_change.
    void SetTimeScale(float timeScale = 1);
    void SetForceFrameRate();
    /// The hand-over from the loading screen to the main menu.
    Engine::Task<> GoToGame();

    /// Taken from the deployment when the component is created.
    std::string googleWebClientId;
    Engine::Ref<MyAppsflyer::AppsflyerListener> appsflyerListener;

private:
    void OnCreate() override;
    Engine::Task<> InitData();
};
