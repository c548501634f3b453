/*
 * Reads the daily-quest table and answers lookups by quest id. Rows are first read into a plain
 * list, and the conversion then keys them by id into dailyQuestsMap. The lookups use only that
 * map, so they find nothing before the conversion.
 */
#include "Scripts/DailyQuest/DailyQuestConfigData.h"

namespace DailyQuest {

void DailyQuestCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.AddRequired("questData", questData);
    columns.Add("questAd", questAd);
    columns.AddRequired("reward", reward);
}

std::vector<DailyQuestCsv> DailyQuestConfigData::GetAllDailyQuestData() const {
    std::vector<DailyQuestCsv> rows;
    rows.reserve(dailyQuestsMap.size());
    for (const auto& [id, row] : dailyQuestsMap) {
        rows.push_back(row);
    }
    return rows;
}

// The pointer leads into dailyQuestsMap, so it must not outlive the config or a change to that
// entry.
const DailyQuestCsv* DailyQuestConfigData::GetDailyQuestData(int questId) const {
    const auto found = dailyQuestsMap.find(questId);
    return found == dailyQuestsMap.end() ? nullptr : &found->second;
}

bool DailyQuestConfigData::IsDailyQuestAd(int questId) const {
    const DailyQuestCsv* row = GetDailyQuestData(questId);
    return row && row->questAd;
}

void DailyQuestConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("dailyQuests", _needConvertDailyQuestData);
}

void DailyQuestConfigData::ConvertDailyQuestData() {
    CsvReader::KeyRows(dailyQuestsMap, _needConvertDailyQuestData, &DailyQuestCsv::id);
}

}  // namespace DailyQuest
