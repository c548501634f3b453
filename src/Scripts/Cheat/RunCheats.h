#pragma once

#include "Scripts/Cheat/CheatPanel.h"

// The developer's controls that act on this run only.
namespace Cheat {

/// Opens the developer's dialog. A CheatObject above it decides whether it shows.
class CheatButtonUI final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> cheatBtn;
};

/// Sets the food of the running battle.
class CheatGameplay final : public CheatPanel {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnClickSet() override;

    Engine::Ref<Engine::TextInput> valueInput;
};

/// Makes allies immortal, clears the field of enemies and freezes time.
class CheatOther final : public Engine::Component {
public:
    /// Whether allies are to be immortal; it outlasts the dialog.
    static bool Immortal();

    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    static void OnClickImmortal();
    static void OnClickPause();

    Engine::Ref<Engine::Button> cheatImmortalBtn;
    Engine::Ref<Engine::Button> cheatClearEnemyBtn;
    Engine::Ref<Engine::Button> pauseTimeBtn;
};

/// Opens the ad service's debugger.
class CheatAds final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    Engine::Ref<Engine::Button> cheatDebugAdBtn;
};

}  // namespace Cheat
