#pragma once

/// The cloud's names for the fields of the main quests and of any quest record.
namespace MainQuestTag {

inline constexpr const char* CURRENT_MAIN_QUEST = "current_main_quest";
inline constexpr const char* CURRENT_LOOP_QUEST = "current_loop_quest";
inline constexpr const char* IS_DID_SHOW_CLAIM_QUEST_TUTORIAL = "is_did_show_claim_quest_tutorial";
inline constexpr const char* QUEST_ID = "quest_id";
inline constexpr const char* QUEST_PROGRESS = "quest_progress";
inline constexpr const char* QUEST_STATE = "quest_state";

}  // namespace MainQuestTag
