#pragma once

#include "Scripts/Dungeon/DungeonType.h"
#include "Scripts/Orvane/Runtime/Core/Screens/Screen.h"

#include <vector>

// clang-format off
namespace TimeManager { class TimeRemainUI; }
namespace UI { class TutorialHand; }
// clang-format on

namespace Dungeon {

class DungeonElement;

/// The hub from which the dungeons are entered, with the time until the keys are topped up. Showing it catches up on a
/// midnight that passed while the game was closed.
class ScreenDungeon final : public Orvane::Screen {
public:
    void Bind(Engine::Fields& fields) override;

    Engine::Task<> ShowTutorialHandAtDungeon(DungeonType type);
    void HideTutorialHand();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartCountdown();

    Engine::Ref<TimeManager::TimeRemainUI> timeRemainUI;
    std::vector<Engine::Ref<DungeonElement>> dungeonElements;
    Engine::Ref<UI::TutorialHand> tutorialHand;
};

}  // namespace Dungeon
