#pragma once

#include "Scripts/Character/Stats.h"
#include "Scripts/Collectible/Catalogue.h"

#include <string>

namespace Pet {

using PetSummonConfigCsv = Collectible::SummonConfigCsv;

/// How a pet fights. Its attack and health are shares of a soldier's, so that it keeps up with the ages.
struct PetStatDataCsv {
    int petId = 0;
    /// Seconds of rest between two attacks.
    float attackSpeed = 0;
    float moveSpeed = 0;
    float attackRange = 0;
    /// The shares at level 1, where 1 is the whole of the soldier's stat.
    float attackPercent = 0;
    float healthPercent = 0;
    /// Added to the shares for each level above 1.
    float attackEnhance = 0;
    float healthEnhance = 0;

    void Bind(CsvReader::Columns& columns);
    float GetFinalAttackPercent(int level) const;
    float GetFinalHealthPercent(int level) const;
    /// Takes nothing but attack and health from `unitBaseStats`.
    Character::Stats GetPetStats(int level, const Character::Stats& unitBaseStats) const;
};

/// How a pet looks.
struct PetSpineDataCsv {
    int petId = 0;
    std::string skeletonDataPath;
    std::string skinName;

    void Bind(CsvReader::Columns& columns);
};

/// The catalogue of the pets, under their own names, and what only a pet has: battle stats and a skeleton.
class PetConfigData final : public Collectible::Catalogue {
public:
    int GetPetLevelFragmentNeed(int level) const { return GetLevelFragmentNeed(level); }
    Resource::RarityType GetPetRarityType(int petId) const { return GetRarityType(petId); }
    std::vector<int> GetListPetByRarity(Resource::RarityType rarity) const { return GetIdsOfRarity(rarity); }
    std::vector<int> GetAllPets() const { return GetAllIds(); }
    Collectible::IdsByRarity GetPetsByRarity() const { return GetIdsByRarity(); }
    std::vector<Effect::EffectData> GetPetOwnedEffect(int petId, int level) const { return GetEffects(petId, level); }
    std::optional<PetSummonConfigCsv> GetPetSummonConfig(int level) const { return GetSummonConfig(level); }

    /// A row of zeros for a pet that has none.
    PetStatDataCsv GetPetStatData(int petId) const;
    /// `unitBaseStats` as they are for a pet that has no row.
    Character::Stats GetPetStats(int petId, int level, const Character::Stats& unitBaseStats) const;
    /// The first row for a pet that has none.
    const PetSpineDataCsv& GetPetSpineData(int petId) const;

private:
    void Bind(CsvReader::Columns& columns) override;
    void Convert() override;
    void ConvertPetStatData();
    void ConvertPetSpineData();

    std::map<int, PetStatDataCsv> petStatDataMap;
    tsl::ordered_map<int, PetSpineDataCsv> petSpineDataMap;

    std::vector<PetStatDataCsv> _needConvertPetStatData;
    std::vector<PetSpineDataCsv> _needConvertPetSpineData;
};

}  // namespace Pet
