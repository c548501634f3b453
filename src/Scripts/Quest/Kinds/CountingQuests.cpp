/*
 * Defines quests that each listen for one message and advance with every message that fits.
 * IsDoing is asked when the message arrives, not at registration.
 */
#include "Scripts/Quest/Kinds/CountingQuests.h"

#include "Scripts/Localize/LocalizeService.h"

#include <fmt/format.h>

namespace Quest {

using MessagePubSub::MessageId;

void QuestEnterBattle::RegisterEvents() {
    Listen(MessageId::campaign_enter_battle, [this] {
        if (IsDoing()) {
            UpdateProgress();
        }
    });
}

std::string QuestSummonCharacter::GetDescription(bool showProgress) const {
    // Two lookups: the target id gives the key of the character's name, and that name goes into
    // the quest's text.
    const std::string nameKey = fmt::format(LocalizeConstant::CHARACTER_NAME, QuestData.targetId);
    return LocalizeService::GetLocalizedString(LocalizeKey(), LocalizeService::GetLocalizedString(nameKey),
                                               ProgressText(showProgress));
}

void QuestSummonCharacter::RegisterEvents() {
    Listen<int>(MessageId::ally_call_spawn_character, [this](int slot) {
        // With targetId 2, a spawn from slot 2 counts and one from slot 3 does not.
        if (IsDoing() && slot == QuestData.targetId) {
            UpdateProgress();
        }
    });
}

void QuestDestroyEnemyTower::RegisterEvents() {
    Listen<bool>(MessageId::campaign_finish_game, [this](bool won) {
        // Counts battles won; a lost one sends false.
        if (IsDoing() && won) {
            UpdateProgress();
        }
    });
}

}  // namespace Quest
