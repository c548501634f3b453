#include "Scripts/MainQuest/PlayerMainQuestCollection.h"

#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MainQuest/MainQuestConfigData.h"
#include "Scripts/MainQuest/MainQuestTag.h"

namespace MainQuest {

void PlayerMainQuestCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("CurrentMainQuest", MainQuestTag::CURRENT_MAIN_QUEST, CurrentMainQuest);
    archive.Field("CurrentLoopQuest", MainQuestTag::CURRENT_LOOP_QUEST, CurrentLoopQuest);
    archive.Field("IsDidShowClaimQuestTutorial", MainQuestTag::IS_DID_SHOW_CLAIM_QUEST_TUTORIAL,
                  IsDidShowClaimQuestTutorial);
    archive.Require(CurrentMainQuest != nullptr, "there is no main quest");
    archive.Require(CurrentMainQuest->QuestId >= 1, "there is no such quest");
    if (archive.IsReading()) {
        // One past the last quest of the chain is where a player in the loop stays.
        // A record read outside a run, as a test of it alone reads it, has no config to be held to.
        const auto config =
            Engine::Application::Current() ? LoadResourceService::LoadCsv<MainQuestConfigData>() : nullptr;
        archive.Require(
            !config || config->mainQuestMap.empty() || CurrentMainQuest->QuestId <= config->GetMaxMainQuestId() + 1,
            "the main quest is beyond the chain");
    }
}

}  // namespace MainQuest
