/*
 * Completes an age quest in one step, by comparing the player's current age with the required one
 * at the start and after each evolution.
 */
#include "Scripts/Quest/Kinds/QuestEvolve.h"

#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Player/PlayerService.h"

#include <fmt/format.h>

namespace Quest {

std::string QuestEvolve::GetDescription(bool) const {
    const std::string ageKey = fmt::format(LocalizeConstant::AGE_NAME, QuestData.requireNumber);
    return LocalizeService::GetLocalizedString(LocalizeKey(), LocalizeService::GetLocalizedString(ageKey));
}

void QuestEvolve::RegisterEvents() {
    Listen(MessagePubSub::MessageId::evolve_new_age, [this] { CheckAge(); });
}

void QuestEvolve::TriggerAfterInitData() {
    if (IsDoing()) {
        CheckAge();
    }
}

void QuestEvolve::CheckAge() {
    // With 3 required, age 2 changes nothing, while age 5 stores 3, which is exactly the target.
    if (PlayerService::CampaignService().GetCurrentAgeFullId() >= QuestData.requireNumber) {
        UpdateProgressCustom(QuestData.requireNumber);
    }
}

}  // namespace Quest
