/*
 * Hosts the dungeon entries together with the countdown to the next daily refresh and the
 * tutorial's hand. Each time it is enabled it first lets DungeonService catch up on a new day and
 * then starts the countdown, which the new_day message starts again while the screen exists.
 */
#include "Scripts/Dungeon/UI/ScreenDungeon.h"

#include "Engine/Async/Waits.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Dungeon/UI/DungeonElement.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/TimeManager/TimeRemainUI.h"
#include "Scripts/UI/TutorialHand.h"

#include <algorithm>

namespace Dungeon {
namespace {

constexpr int HAND_DELAY_FRAMES = 10;

}  // namespace

void ScreenDungeon::Bind(Engine::Fields& fields) {
    Screen::Bind(fields);
    fields.Add("timeRemainUI", timeRemainUI);
    fields.Add("dungeonElements", dungeonElements);
    fields.Add("tutorialHand", tutorialHand);
}

Engine::Task<> ScreenDungeon::ShowTutorialHandAtDungeon(DungeonType type) {
    co_await tutorialHand->WaitFrames(HAND_DELAY_FRAMES);
    const auto entry = std::ranges::find(dungeonElements, type, [](const auto& element) { return element->Type(); });
    // If no entry has the wanted type, the hand is left as it was.
    if (entry != dungeonElements.end()) {
        tutorialHand->PointAt((*entry)->EnterBtnTransform(), UI::TutorialHandDirection::left_up);
    }
}

void ScreenDungeon::HideTutorialHand() {
    tutorialHand->Hide();
}

void ScreenDungeon::OnCreate() {
    Screen::OnCreate();
    MessageExtension::Sub(this, MessagePubSub::MessageId::new_day, &ScreenDungeon::StartCountdown);
}

void ScreenDungeon::OnEnable() {
    Screen::OnEnable();
    PlayerService::DungeonService().CheckRefreshNewDay();
    StartCountdown();
}

void ScreenDungeon::OnDisable() {
    Screen::OnDisable();
    HideTutorialHand();
}

void ScreenDungeon::StartCountdown() {
    // Passes a function instead of a number, so each call asks the service for the time left at
    // that moment.
    timeRemainUI->InitData([] { return PlayerService::DungeonService().GetRemainTimeToRefreshNewDay(); });
}

}  // namespace Dungeon
