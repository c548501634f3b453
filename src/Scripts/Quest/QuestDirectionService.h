#pragma once

#include "Engine/Async/Task.h"
#include "Scripts/Quest/QuestData.h"

namespace Quest {

/// Takes the player to where a kind of quest is done: it opens the screen through the navigation bar and then points
/// that screen's hand at the control to use. A view that is not there is skipped. Reach it through Singleton::Of.
class QuestDirectionService final : public Engine::Object {
public:
    /// Some kinds have no route.
    Engine::Task<> GoToDirection(QuestType questType);

    /// Opens the menu of items and pets, which begins with the items.
    void GoToPet();
    // These four show no hand while a tutorial runs, since it has its own use for it.
    Engine::Task<> GoToMainMenu();
    Engine::Task<> GoToUpgradeFood();
    Engine::Task<> GoToUpgradeHealth();
    Engine::Task<> GoToUpgradeEvolve();
    Engine::Task<> GoToDungeons(QuestType questType);
};

}  // namespace Quest
