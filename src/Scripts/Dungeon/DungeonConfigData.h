#pragma once

#include "Scripts/Resource/ResourceItemCsv.h"
#include "common/ConfigData.h"

#include <map>
#include <optional>
#include <vector>

namespace Dungeon {

struct DungeonRewardCsv {
    int level = 0;
    Resource::ResourceItemCsv2 reward;

    void Bind(CsvReader::Columns& columns);
};

/// One wave of the gem dungeon.
struct DungeonSpawnCsv {
    int waveId = 0;
    /// The slot within the enemy's age.
    int characterId = 0;
    int number = 0;
    /// The seconds between the previous wave and this one.
    float delayTime = 0;

    void Bind(CsvReader::Columns& columns);
};

/// A level of the gem dungeon. It lends the player an age and a food production of its own.
struct DungeonGemConfigCsv {
    int level = 0;
    /// Food a second.
    float foodProduction = 0;
    int allyAgeId = 0;
    int enemyAgeId = 0;
    std::vector<DungeonSpawnCsv> spawnData;
    std::map<int, DungeonSpawnCsv> sortedSpawnData;

    void Bind(CsvReader::Columns& columns);
    /// Files the waves by their id, once. A row that comes from the table has been through this.
    void LoadData();

    /// The last wave stands in for one without a row.
    const DungeonSpawnCsv& GetSpawnData(int wave) const;
    int GetMaxWave() const;
    int GetTotalEnemyNumber() const;
};

struct LevelBossDungeonConfig {
    /// A boss's unit id.
    int characterId = 0;
    int characterLevel = 0;

    void Bind(CsvReader::Columns& columns);
};

/// A level of the boss dungeon: the bosses that appear together.
struct DungeonBossConfigCsv {
    int level = 0;
    std::vector<LevelBossDungeonConfig> levelCampaignConfigs;

    void Bind(CsvReader::Columns& columns);
};

/// The levels of both dungeons and what each pays. The rewards say how many levels a dungeon has.
class DungeonConfigData final : public CsvReader::ConfigData {
public:
    /// The highest level stands in for one without a row.
    const DungeonGemConfigCsv& GetGemDungeonConfig(int level) const;
    const DungeonBossConfigCsv& GetBossDungeonConfig(int level) const;

    std::optional<Resource::ResourceItem> GetGemDungeonLevelReward(int level) const;
    std::optional<Resource::ResourceItem> GetBossDungeonLevelReward(int level) const;

    int GetGemDungeonMaxLevel() const;
    int GetBossDungeonMaxLevel() const;

    std::map<int, DungeonRewardCsv> gemDungeonRewardMap;
    std::map<int, DungeonGemConfigCsv> gemDungeonConfigMap;
    std::map<int, DungeonRewardCsv> bossDungeonRewardMap;
    std::map<int, DungeonBossConfigCsv> bossDungeonConfigMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void ConvertGemDungeonRewards();
    void ConvertGemDungeonConfig();
    void ConvertBossDungeonRewards();
    void ConvertBossDungeonConfig();

    std::vector<DungeonRewardCsv> _needConvertDungeonRewards;
    std::vector<DungeonGemConfigCsv> _needConvertDungeonGemConfig;
    std::vector<DungeonRewardCsv> _needConvertBossDungeonRewards;
    std::vector<DungeonBossConfigCsv> _needConvertDungeonBossConfig;
};

}  // namespace Dungeon
