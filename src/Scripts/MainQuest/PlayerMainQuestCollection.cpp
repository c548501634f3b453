#include "Scripts/MainQuest/PlayerMainQuestCollection.h"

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
}

}  // namespace MainQuest
