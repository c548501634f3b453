#pragma once

#include "Scripts/Quest/QuestData.h"
#include "Scripts/Resource/ResourceItemCsv.h"
#include "common/ConfigData.h"

#include <map>
#include <vector>

namespace MainQuest {

struct MainQuestCsv {
    int id = 0;
    Quest::QuestData questData;
    Resource::ResourceItemCsv2 reward;

    void Bind(CsvReader::Columns& columns);
};

/// The chain of main quests, which runs 1, 2, 3 without a gap, and the loop quests that repeat after its end.
class MainQuestConfigData final : public CsvReader::ConfigData {
public:
    int GetMaxMainQuestId() const;
    /// Null for an id outside the chain.
    const MainQuestCsv* GetMainQuestData(int questId) const;
    /// The first loop quest for an id that has no row.
    const MainQuestCsv& GetQuestLoop(int loopQuestId) const;
    /// The row with the next id, or the first again when there is none.
    const MainQuestCsv& GetNextQuestLoop(int currentLoopQuestId) const;

    std::map<int, MainQuestCsv> mainQuestMap;
    std::map<int, MainQuestCsv> mainQuestLoopMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void ConvertMainQuestData();
    void ConvertMainQuestLoopData();

    std::vector<MainQuestCsv> _needConvertMainQuestData;
    std::vector<MainQuestCsv> _needConvertMainQuestLoopData;
};

}  // namespace MainQuest
