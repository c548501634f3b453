/*
 * Adds the daily-quest row and dialog to the registry it is given, both in one call.
 */
#include "Scripts/DailyQuest/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/DailyQuest/DailyQuestElement.h"
#include "Scripts/DailyQuest/ModalDailyQuest.h"

namespace DailyQuest {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<DailyQuestElement, ModalDailyQuest>();
}

}  // namespace DailyQuest
