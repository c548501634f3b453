#pragma once

/// Where the two quest tables begin.
namespace MainQuestConstant {

inline constexpr int FIRST_MAIN_QUEST_ID = 1;
inline constexpr int FIRST_LOOP_QUEST_ID = 1;

}  // namespace MainQuestConstant
