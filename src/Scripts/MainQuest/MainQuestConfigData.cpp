/*
 * Reads the two quest tables and answers lookups by id. Bind fills the row lists from the columns,
 * and Convert then keys them by id into the maps that the getters use. The getters need maps with
 * rows in them.
 */
#include "Scripts/MainQuest/MainQuestConfigData.h"

namespace MainQuest {

void MainQuestCsv::Bind(CsvReader::Columns& columns) {
    columns.AddRequired("id", id);
    columns.AddRequired("questData", questData);
    columns.AddRequired("reward", reward);
}

int MainQuestConfigData::GetMaxMainQuestId() const {
    // The map is sorted by id, so its last entry has the highest: rows 1, 2, 3 give 3.
    return mainQuestMap.rbegin()->first;
}

const MainQuestCsv* MainQuestConfigData::GetMainQuestData(int questId) const {
    const auto found = mainQuestMap.find(questId);
    return found == mainQuestMap.end() ? nullptr : &found->second;
}

const MainQuestCsv& MainQuestConfigData::GetQuestLoop(int loopQuestId) const {
    const auto found = mainQuestLoopMap.find(loopQuestId);
    return (found == mainQuestLoopMap.end() ? mainQuestLoopMap.begin() : found)->second;
}

const MainQuestCsv& MainQuestConfigData::GetNextQuestLoop(int currentLoopQuestId) const {
    // With loop rows 1 to 3, quest 1 leads to 2, while quest 3 asks for 4 and gets row 1.
    return GetQuestLoop(currentLoopQuestId + 1);
}

void MainQuestConfigData::Bind(CsvReader::Columns& columns) {
    columns.Add("mainQuests", _needConvertMainQuestData);
    columns.Add("loopQuests", _needConvertMainQuestLoopData);
    // GetMaxMainQuestId and GetQuestLoop dereference an entry without a check, so neither table
    // may be empty.
    if (_needConvertMainQuestData.empty() || _needConvertMainQuestLoopData.empty()) {
        columns.Fail("mainQuests and loopQuests each need a row");
    }
}

void MainQuestConfigData::Convert() {
    ConvertMainQuestData();
    ConvertMainQuestLoopData();
}

void MainQuestConfigData::ConvertMainQuestData() {
    CsvReader::KeyRows(mainQuestMap, _needConvertMainQuestData, &MainQuestCsv::id);
}

void MainQuestConfigData::ConvertMainQuestLoopData() {
    CsvReader::KeyRows(mainQuestLoopMap, _needConvertMainQuestLoopData, &MainQuestCsv::id);
}

}  // namespace MainQuest
