#pragma once

#include "Scripts/Quest/QuestData.h"
#include "Scripts/Resource/ResourceItemCsv.h"
#include "common/ConfigData.h"

#include <map>
#include <vector>

namespace DailyQuest {

struct DailyQuestCsv {
    int id = 0;
    Quest::QuestData questData;
    /// Whether the reward is claimed by watching an ad.
    bool questAd = false;
    Resource::ResourceItemCsv2 reward;

    void Bind(CsvReader::Columns& columns);
};

/// The quests that every day brings.
class DailyQuestConfigData final : public CsvReader::ConfigData {
public:
    /// By rising id.
    std::vector<DailyQuestCsv> GetAllDailyQuestData() const;
    /// Null for an id that has no row.
    const DailyQuestCsv* GetDailyQuestData(int questId) const;
    bool IsDailyQuestAd(int questId) const;

    std::map<int, DailyQuestCsv> dailyQuestsMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override { ConvertDailyQuestData(); }
    void ConvertDailyQuestData();

    std::vector<DailyQuestCsv> _needConvertDailyQuestData;
};

}  // namespace DailyQuest
