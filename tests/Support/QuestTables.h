#pragma once

#include "Support/TempFolder.h"

#include <fmt/format.h>

#include <string>
#include <vector>

// Small quest tables for tests, in place of the game's.
namespace Testing {

struct QuestRow {
    const char* Type = "enter_battle";
    int Require = 1;
    int Target = 0;
    bool IsAd = false;
};

/// The rows are numbered from 1, and each pays ten times its id in gems.
inline std::string QuestRows(const std::vector<QuestRow>& rows) {
    std::string json;
    int id = 0;
    for (const QuestRow& row : rows) {
        ++id;
        json += fmt::format(R"({}{{"id": {}, "questData": {{"questType": "{}", "targetId": {}, "requireNumber": {}}},)"
                            R"({} "reward": {{"resourceType": "money", "resourceId": "gem", "resourceValue": {}}}}})",
                            id > 1 ? "," : "", id, row.Type, row.Target, row.Require,
                            row.IsAd ? R"("questAd": true,)" : "", id * 10);
    }
    return "[" + json + "]";
}

inline void WriteMainQuests(const TempFolder& assets, const std::vector<QuestRow>& chain,
                            const std::vector<QuestRow>& loop = {{}}) {
    assets.Write("MainQuest.MainQuestConfigData.json",
                 fmt::format(R"({{"mainQuests": {}, "loopQuests": {}}})", QuestRows(chain), QuestRows(loop)));
}

inline void WriteDailyQuests(const TempFolder& assets, const std::vector<QuestRow>& rows) {
    assets.Write("DailyQuest.DailyQuestConfigData.json", fmt::format(R"({{"dailyQuests": {}}})", QuestRows(rows)));
}

/// Opens every feature from the start.
inline void UnlockAllFeatures(const TempFolder& assets) {
    assets.Write("UnlockFeature.UnlockFeatureConfigData.json", R"({"features": []})");
}

}  // namespace Testing
