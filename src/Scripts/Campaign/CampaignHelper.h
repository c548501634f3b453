#pragma once

/// The arithmetic of content ids: age 3 of timeline 1 is 103, and its second unit is 10302.
namespace CampaignHelper {

constexpr int GetAgeId(int timeline, int age) {
    return timeline * 100 + age;
}

constexpr int GetCharacterId(int ageId, int slot) {
    return ageId * 100 + slot;
}

constexpr int GetCharacterId(int timeline, int age, int slot) {
    return GetCharacterId(GetAgeId(timeline, age), slot);
}

}  // namespace CampaignHelper
