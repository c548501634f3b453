#pragma once

#include "Scripts/Resource/BigNumber.h"
#include "common/ConfigData.h"

#include <tsl/ordered_map.h>

#include <map>
#include <vector>

namespace Campaign {

/// One wave of enemies.
struct CampaignSpawnDataCsv {
    int waveId = 0;
    /// Seconds of game time since the wave before.
    float delayTime = 0;
    /// The unit's slot within the enemy's age.
    int characterId = 0;
    int number = 0;
    /// Only marks the wave on the wave bar.
    bool isHardWave = false;

    void Bind(CsvReader::Columns& columns);
};

/// How one upgrade grows within one age: its value by `valueUp` a level, and its cost by the factor `costUp`.
struct CampaignStatUpgradeDataCsv {
    int ageId = 0;
    float baseValue = 0;
    float valueUp = 0;
    Resource::Unit baseCost;
    float costUp = 1;

    void Bind(CsvReader::Columns& columns);
    Resource::BigNumber GetBaseCost() const { return Resource::BigNumber{baseCost}; }
};

struct CampaignGoldDropCsv {
    int characterId = 0;
    Resource::Unit goldDrop;

    void Bind(CsvReader::Columns& columns);
};

struct CampaignCharacterUnlockCsv {
    int characterId = 0;
    Resource::Unit unlockCost;

    void Bind(CsvReader::Columns& columns);
    Resource::BigNumber GetUnlockCost() const { return Resource::BigNumber{unlockCost}; }
};

struct CampaignAgeUnlockCsv {
    int ageId = 0;
    Resource::Unit unlockCost;

    void Bind(CsvReader::Columns& columns);
    Resource::BigNumber GetUnlockCost() const { return Resource::BigNumber{unlockCost}; }
};

struct CampaignAgeFoodStartCsv {
    int ageId = 0;
    int foodStart = 0;

    void Bind(CsvReader::Columns& columns);
};

/// The numbers of the campaign: its waves, what upgrades give and cost, what enemies drop, and what units and ages
/// cost. One list of waves serves every stage; the enemy's age only decides which units come.
class CampaignConfigData final : public CsvReader::ConfigData {
public:
    using SpawnMap = std::map<int, CampaignSpawnDataCsv>;
    using UpgradeMap = tsl::ordered_map<int, CampaignStatUpgradeDataCsv>;

    /// The highest wave number; the numbers may have gaps.
    int GetMaxCampaignNormalWave() const;
    /// 0 when there are no loop waves.
    int GetMaxCampaignLoopingWave() const;
    /// A wave without a row is a repeat of the first normal wave.
    const CampaignSpawnDataCsv& LoadCampaignSpawnData(int wave, bool isLoop) const;

    // An age without a curve follows the first row's. A cost is that of going from `level` to the next.
    /// Food a second.
    float GetFoodProductionValue(int ageId, int level) const;
    Resource::BigNumber GetFoodProductionCost(int ageId, int level) const;
    Resource::BigNumber GetTowerHealthValue(int ageId, int level) const;
    Resource::BigNumber GetTowerHealthCost(int ageId, int level) const;

    // These are zero for an id without a row.
    int GetAgeFoodStart(int ageId) const;
    Resource::BigNumber GetGoldDrop(int characterId) const;
    Resource::BigNumber GetCharacterUnlockCost(int characterId) const;
    Resource::BigNumber GetAgeUnlockCost(int ageId) const;

    SpawnMap spawnDataMap;
    SpawnMap spawnLoopDataMap;
    UpgradeMap foodProductionMap;
    UpgradeMap towerHealthMap;
    std::map<int, CampaignGoldDropCsv> goldDropMap;
    std::map<int, CampaignCharacterUnlockCsv> characterUnlockMap;
    std::map<int, CampaignAgeUnlockCsv> ageUnlockMap;
    std::map<int, CampaignAgeFoodStartCsv> ageFoodStartMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;

    std::vector<CampaignSpawnDataCsv> _needConvertSpawnData;
    std::vector<CampaignSpawnDataCsv> _needConvertSpawnLoopData;
    std::vector<CampaignStatUpgradeDataCsv> _needConvertFoodProductionData;
    std::vector<CampaignStatUpgradeDataCsv> _needConvertTowerHealthData;
    std::vector<CampaignGoldDropCsv> _needConvertCampaignGoldDropData;
    std::vector<CampaignCharacterUnlockCsv> _needConvertCharacterUnlockData;
    std::vector<CampaignAgeUnlockCsv> _needConvertAgeUnlockData;
    std::vector<CampaignAgeFoodStartCsv> _needConvertAgeFoodStartData;

    void ConvertSpawnData();
    void ConvertSpawnLoopData();
    void ConvertFoodProductionData();
    void ConvertTowerHealthData();
    void ConvertGoldDropData();
    void ConvertCharacterUnlockData();
    void ConvertAgeUnlockData();
    void ConvertAgeFoodStartData();
};

}  // namespace Campaign
