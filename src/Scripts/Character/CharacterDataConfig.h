#pragma once

#include "Scripts/Character/CharacterType.h"
#include "Scripts/Character/Stats.h"
#include "common/ConfigData.h"

#include <map>
#include <vector>

namespace Character {

/// One stat of a soldier or a tower, for either side.
struct StatCsv {
    StatType statType = StatType::none;
    Resource::Unit allyStat;
    Resource::Unit enemyStat;

    void Bind(CsvReader::Columns& columns);
};

struct CharacterStatCsv {
    int characterId = 0;
    /// What its spawn card costs.
    int foodSpawn = 1;
    std::vector<StatCsv> stats;

    void Bind(CsvReader::Columns& columns);
    std::vector<StatData> GetStatData(CharacterType characterType) const;
};

struct TowerStatCsv {
    int ageId = 0;
    std::vector<StatCsv> stats;

    void Bind(CsvReader::Columns& columns);
    std::vector<StatData> GetStatData(CharacterType characterType) const;
};

/// A boss at one level.
struct CharacterStatLevelCsv {
    int level = 0;
    float attack = 0;
    float health = 0;
    float attackSpeed = 0;
    float attackRange = 0;
    float moveSpeed = 0;

    void Bind(CsvReader::Columns& columns);
    std::vector<StatData> GetStatData() const;
};

/// A boss at all its levels.
struct CharacterStatsDataCsv {
    int characterId = 0;
    std::vector<CharacterStatLevelCsv> levelStats;
    std::map<int, CharacterStatLevelCsv> levelStatMap;

    void Bind(CsvReader::Columns& columns);
    /// Builds levelStatMap from levelStats.
    void InitData();
    Stats GetStatsData(int level) const;
};

/// The stats of soldiers, towers and bosses. An id or a level without a row gives an empty block, and so a unit that is
/// dead from the start.
class CharacterDataConfig final : public CsvReader::ConfigData {
public:
    Stats GetCharacterStats(int characterId, CharacterType characterType) const;
    /// 1 for an id without a row.
    int GetCharacterFoodSpawn(int characterId) const;
    Stats GetTowerStats(int ageId, CharacterType characterType) const;
    Stats GetBossStatsFollowLevel(int characterId, int level) const;

    std::map<int, CharacterStatCsv> characterStatsMap;
    std::map<int, TowerStatCsv> towerStatsMap;
    std::map<int, CharacterStatsDataCsv> bossStatsMap;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void ConvertCharacterStats();
    void ConvertTowerStats();
    void ConvertBossStats();

    std::vector<CharacterStatCsv> _needConvertCharacterStats;
    std::vector<TowerStatCsv> _needConvertTowerStats;
    std::vector<CharacterStatsDataCsv> _needConvertBossStats;
};

}  // namespace Character
