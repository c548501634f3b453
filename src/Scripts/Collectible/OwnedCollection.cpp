/*
 * Holds the player's records and summon progress, and describes both for saving and loading.
 * Changes go through Add and Enhance, which keep the fragment count from going below zero.
 */
#include "Scripts/Collectible/OwnedCollection.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Collectible {

void OwnedRecord::Describe(SaveLoad::Archive& archive) {
    archive.Field("Id", CollectibleTag::ID, Id);
    archive.Field("Number", CollectibleTag::NUMBER, Number);
    // A record that lacks its level reads as level 0, as an older cloud copy may, and is stored so again: a level
    // that is there must be one of the levels.
    const bool hasLevel = archive.IsReading() ? archive.Has("Level", CollectibleTag::LEVEL) : Level != 0;
    if (hasLevel) {
        archive.Field("Level", CollectibleTag::LEVEL, Level);
    }
    archive.Require(Number >= 0, "the count of fragments is negative");
    archive.Require(
        !hasLevel || (Level >= CollectibleConstant::LEVEL_DEFAULT && Level <= CollectibleConstant::MAX_LEVEL),
        "a level is beyond the levels that there are");
}

void OwnedCollection::Describe(SaveLoad::Archive& archive) {
    BasePlayerCollection::Describe(archive);
    archive.Field("SummonLevel", CollectibleTag::SUMMON_LEVEL, SummonLevel);
    archive.Field("SummonNumber", CollectibleTag::SUMMON_NUMBER, SummonNumber);
    archive.Field("SummonFirstEpicOrBetter", "", SummonFirstEpicOrBetter);
    archive.RequireCounts({SummonLevel, SummonNumber});
}

const OwnedRecord* OwnedCollection::Find(int id) const {
    const auto found = Owned.find(id);
    return found != Owned.end() ? &found->second : nullptr;
}

int OwnedCollection::GetNumber(int id) const {
    const OwnedRecord* record = Find(id);
    return record ? record->Number : 0;
}

int OwnedCollection::GetLevel(int id) const {
    const OwnedRecord* record = Find(id);
    // Draw counts on this default: what is not owned is below the highest level and can be drawn.
    return record ? record->Level : CollectibleConstant::LEVEL_DEFAULT;
}

void OwnedCollection::Add(int id, int number) {
    // Creates a record at the first level with no fragments, or finds the existing one and leaves
    // it as it is.
    OwnedRecord& record = Owned.try_emplace(id, id).first.value();
    // Added in 64 bits, as the sum may not fit an int: 2147483600 + 100 is stored as 2147483647.
    const std::int64_t sum = std::int64_t{record.Number} + number;
    record.Number = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void OwnedCollection::Enhance(int id, int levelAdd, int fragmentNeed) {
    if (Find(id)) {
        OwnedRecord& record = Owned.at(id);
        // The upper limit is not checked here. CollectibleService::Enhance passes a levelAdd that
        // stops at MAX_LEVEL.
        record.Level += levelAdd;
        record.Number = std::max(0, record.Number - fragmentNeed);
    }
}

}  // namespace Collectible
