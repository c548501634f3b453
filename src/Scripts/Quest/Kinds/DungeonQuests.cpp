/*
 * Advances a dungeon quest whenever its own dungeon is won, leaving it to OnDungeonWin whether the
 * win is counted or the level is read afresh.
 */
#include "Scripts/Quest/Kinds/DungeonQuests.h"

#include "Engine/Core/Names.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Player/PlayerService.h"

namespace Quest {

std::string DungeonQuest::GetDescription(bool showProgress) const {
    const std::string dungeon = LocalizeService::GetLocalizedString(Engine::EnumName(_dungeonType));
    return LocalizeService::GetLocalizedString(LocalizeKey(), dungeon, ProgressText(showProgress));
}

void DungeonQuest::RegisterEvents() {
    Listen<Dungeon::DungeonType>(MessagePubSub::MessageId::dungeon_win_game, [this](Dungeon::DungeonType dungeonType) {
        // Read at each win and not at registration, since QuestClearDungeonXTimes sets the type
        // only in TriggerAfterInitData.
        if (dungeonType == _dungeonType) {
            OnDungeonWin();
        }
    });
}

void DungeonLevelQuest::TriggerAfterInitData() {
    if (IsDoing()) {
        OnDungeonWin();
    }
}

void DungeonLevelQuest::OnDungeonWin() {
    // The level reached is still to be won: having reached level 5 gives a progress of 4.
    UpdateProgressCustom(PlayerService::DungeonService().GetLevelReached(_dungeonType) - 1);
}

}  // namespace Quest
