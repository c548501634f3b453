#pragma once

#include "Engine/Scene/Component.h"

/// Stands in the first scene and starts the game when it is created. For the rest of the run it owns the time scale.
/// It is reached with SingleBehaviour::Of.
class Initialize final : public Engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;

    /// Also publishes time_scale_change.
    void SetTimeScale(float timeScale = 1);
    void SetForceFrameRate();
    /// The hand-over from the loading screen to the main menu.
    Engine::Task<> GoToGame();

private:
    void OnCreate() override;
    Engine::Task<> InitData();
};
