/*
 * Registers the dungeon components in three groups: the selection screen with its elements and
 * level dialog, then the gem mode and the boss mode.
 */
#include "Scripts/Dungeon/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Dungeon/Gameplay/ManagerModeDungeonBoss.h"
#include "Scripts/Dungeon/Gameplay/ManagerModeDungeonGem.h"
#include "Scripts/Dungeon/UI/DungeonBattleScreen.h"
#include "Scripts/Dungeon/UI/DungeonElement.h"
#include "Scripts/Dungeon/UI/ModalDungeonResult.h"
#include "Scripts/Dungeon/UI/ModalDungeonSelectLevel.h"
#include "Scripts/Dungeon/UI/ScreenDungeon.h"

namespace Dungeon {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<ScreenDungeon, DungeonElement, ModalDungeonSelectLevel>();
    // Each mode brings its own manager, battle screen and result dialog.
    registry.Add<ManagerModeDungeonGem, ScreenGemDungeon, ModalGemDungeonResult>();
    registry.Add<ManagerModeDungeonBoss, ScreenBossDungeon, ModalBossDungeonResult>();
}

}  // namespace Dungeon
