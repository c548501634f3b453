#pragma once

#include "Scripts/Collectible/CollectibleConstant.h"
#include "Scripts/Player/BasePlayerCollection.h"

#include <tsl/ordered_map.h>

namespace Collectible {

/// One owned item or pet.
struct OwnedRecord final : SaveLoad::IFirestoreDeserialize {
    OwnedRecord() = default;
    /// As it is when first owned.
    explicit OwnedRecord(int id) : Id(id), Level(CollectibleConstant::LEVEL_DEFAULT) {}

    void Describe(SaveLoad::Archive& archive) override;
    int Key() const { return Id; }

    int Id = 0;
    /// The fragments that have not been spent yet.
    int Number = 0;
    int Level = 0;
};

/// The items or the pets that the player owns, and how far their summoning has come. Nothing is ever removed.
struct OwnedCollection : Player::BasePlayerCollection {
    /// Leaves out `Owned`, which each kind stores under a name of its own.
    void Describe(SaveLoad::Archive& archive) override;

    /// Null when it is not owned.
    const OwnedRecord* Find(int id) const;
    /// What is not owned has no fragments and the first level.
    int GetNumber(int id) const;
    int GetLevel(int id) const;

    /// Becoming owned costs none of the fragments.
    void Add(int id, int number);
    /// Does nothing for what is not owned, and never leaves fewer than no fragments.
    void Enhance(int id, int levelAdd, int fragmentNeed);

    int SummonLevel = CollectibleConstant::SUMMON_LEVEL_DEFAULT;
    /// Every draw ever paid for; a summon of ten counts ten.
    int SummonNumber = 0;
    bool SummonFirstEpicOrBetter = false;
    /// In the order in which they were first owned.
    tsl::ordered_map<int, OwnedRecord> Owned;
};

}  // namespace Collectible
