#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Gameplay/GameplayMode.h"

namespace Gameplay {

/// Switches between loading, the main menu and the battles. It is reached with Singleton::Of.
class GameplayController final : public Engine::Object {
public:
    /// Releases the pools, replaces the scene (inside the call, except for `loading`), sets the time scale and opens
    /// the mode's first screen. Of overlapping switches the latest decides the screen.
    Engine::Task<> OpenGameplayMode(GameplayMode gameplayMode);

    /// Changes at the very start of a switch.
    GameplayMode CurrentMode() const { return _currentMode; }
    /// The time scale at which the game runs while nothing holds it: the speed-up in a battle until the battle is
    /// decided, and 1 everywhere else.
    float PlayTimeScale() const;

private:
    void LoadTimeScaleWhenStartModeBattle() const;

    GameplayMode _currentMode = GameplayMode::none;
    int _switchCount = 0;
};

}  // namespace Gameplay
