/*
 * Checks that ages, soldiers, bosses and pets have the rows, pictures, stats and animations that a
 * battle draws on. Free functions hold the shared rules: one pair for stats, one for the
 * animations of a rig, and one that ties a unit's template to its figure and then hands the rig
 * back for further checks. Soldiers and bosses go through that last one, while pets find their
 * skeleton through their own table and use the animation check directly. Asset names are built
 * from ids, so an id has to agree between tables and files.
 */
#include "Content/ContentTest.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Campaign/CampaignConfigData.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDataConfig.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Gameplay/GameplayConstant.h"
#include "Scripts/LoadResource/LoadIconService.h"
#include "Scripts/Pet/PetConfigData.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace GameplayConstant;
using Character::CharacterDataConfig;
using Character::CharacterType;
using Character::StatType;
using Engine::App;
using UnitContentTest = Testing::ContentTest;

/// The float stats are read from the lowest unit of their amount, so from 1000 on they would start again at 0.
void ExpectFloatStatsFit(const Character::Stats& stats) {
    for (const auto type :
         {StatType::move_speed, StatType::attack_range, StatType::attack_speed, StatType::health_regen}) {
        EXPECT_LT(stats.GetStat(type).GetValueInDouble(), 1000) << Engine::EnumName(type);
    }
}

// Regeneration is missing from this list on purpose of the rule: it may be 0, but it still has to
// stay below the limit for float stats.
void ExpectFighterStats(const Character::Stats& stats) {
    for (const auto type :
         {StatType::attack, StatType::health, StatType::move_speed, StatType::attack_range, StatType::attack_speed}) {
        EXPECT_TRUE(stats.GetStat(type).IsGreaterThanZero()) << Engine::EnumName(type);
    }
    ExpectFloatStatsFit(stats);
}

/// `strokes` are the attacks in the order of the combo.
void ExpectAnimations(const Engine::Rig& rig, const std::vector<std::string>& strokes) {
    for (const char* name : {"idle", "run", "hurt", "die"}) {
        EXPECT_TRUE(rig.FindAnimation(name)) << name;
    }
    for (const std::string& stroke : strokes) {
        SCOPED_TRACE(stroke);
        const Engine::Animation* attack = rig.FindAnimation(stroke);
        // Leaves only this function, and the caller goes on with its other checks. An ASSERT also
        // requires that the function returns void.
        ASSERT_TRUE(attack);
        // An event after the end of the animation does not count: at 1.2 in an animation that
        // lasts 1.0 it is as good as absent.
        const auto count = [&](std::string_view name) {
            return std::ranges::count_if(attack->Events, [&](const Engine::AnimationEvent& event) {
                return event.Name == name && event.Time <= attack->Duration;
            });
        };
        EXPECT_EQ(count("damage"), 1);
        // The last stroke needs no end_attack. For a combo of a and b only a must have one, and a
        // single attack needs none.
        EXPECT_TRUE(stroke == strokes.back() || count("end_attack") == 1) << "the combo cannot go on";
    }
}

/// Checks that the unit's template is its own and that its figure can do all that the template asks.
const Engine::Rig& ExpectFighter(int id) {
    const auto& unit = App().Assets().Require<Engine::SceneObject>(fmt::format(CHARACTER_NAME, id));
    const auto& figure = App().Assets().Require<Engine::SkeletonData>(fmt::format(CHARACTER_SPINE_NAME, id));
    // Catches a template that was copied from another unit and kept the old id.
    EXPECT_EQ(Engine::Ref { unit.GetComponent<Character::CharacterBridge>() } -> characterId, id);
    // Compares addresses, so the template must use this very asset and not another one with the
    // same content.
    EXPECT_EQ(&*Engine::Ref { unit.GetComponentInChildren<Engine::Skeleton>(true) } -> Data(), &figure);

    std::vector<std::string> strokes;
    for (const auto& stroke :
         Engine::Ref { unit.GetComponentInChildren<Character::CharacterSpineBridge>(true) } -> comboAttacks) {
        strokes.push_back(stroke.anim);
    }
    // A unit without a combo attacks with the one animation called attack.
    ExpectAnimations(figure.Rig, strokes.empty() ? std::vector<std::string>{"attack"} : strokes);
    return figure.Rig;
}

TEST_F(UnitContentTest, EveryAgeHasItsRowsPicturesAndTower) {
    const auto& campaign = Table<Campaign::CampaignConfigData>();
    for (const int age : AgeIds()) {
        SCOPED_TRACE(age);
        EXPECT_TRUE(campaign.foodProductionMap.contains(age));
        EXPECT_TRUE(campaign.towerHealthMap.contains(age));
        // The first age needs no price. The later ones must cost something.
        EXPECT_TRUE(age == AgeIds().front() || campaign.GetAgeUnlockCost(age).IsGreaterThanZero());

        EXPECT_TRUE(LoadIconService::LoadAgeIcon(age));
        EXPECT_TRUE(LoadIconService::LoadSprite("scenery", fmt::format("scenery_{}", age)));
        EXPECT_TRUE(App().Assets().Contains(fmt::format(BACKGROUND_NAME, age)));
        EXPECT_TRUE(App().Assets().Contains(fmt::format(TOWER_NAME, age)));

        // Only the enemy's tower is asked for health in its stats; the ally's below is held to the
        // limit for float stats alone.
        const auto tower = Table<CharacterDataConfig>().GetTowerStats(age, CharacterType::enemy);
        EXPECT_TRUE(tower.GetStat(StatType::health).IsGreaterThanZero());
        ExpectFloatStatsFit(tower);
        ExpectFloatStatsFit(Table<CharacterDataConfig>().GetTowerStats(age, CharacterType::ally));
    }
}

TEST_F(UnitContentTest, EverySoldierHasItsRowsIconSkinsAndAnimations) {
    const auto& campaign = Table<Campaign::CampaignConfigData>();
    for (const int age : AgeIds()) {
        for (const int slot : SLOTS) {
            const int id = CampaignHelper::GetCharacterId(age, slot);
            SCOPED_TRACE(id);
            EXPECT_TRUE(campaign.GetGoldDrop(id).IsGreaterThanZero());
            // The soldier of the first slot is exempt from having a price, in every age.
            EXPECT_TRUE(slot == SLOTS.front() || campaign.GetCharacterUnlockCost(id).IsGreaterThanZero());
            EXPECT_TRUE(LoadIconService::LoadCharacterIcon(id));
            // The picture of the name belongs to the slot, so the ages share it, whereas the icon
            // above belongs to one soldier.
            EXPECT_TRUE(LoadIconService::LoadCharacterNameIcon(slot));

            const Engine::Rig& rig = ExpectFighter(id);
            for (const auto side : Engine::EnumValues<CharacterType>()) {
                // The skins are named after the sides, and an index below 0 means that the rig has
                // no such skin.
                EXPECT_GE(rig.FindSkin(Engine::EnumName(side)), 0);
                ExpectFighterStats(Table<CharacterDataConfig>().GetCharacterStats(id, side));
            }
        }
    }
}

TEST_F(UnitContentTest, EveryBossHasItsStatsAndAnimations) {
    for (const auto& [id, boss] : Table<CharacterDataConfig>().bossStatsMap) {
        SCOPED_TRACE(id);
        ExpectFighter(id);
        // The map supplies the levels, and the stats are then read through the getter, so its
        // conversion is tested along with the row.
        for (const auto& [level, row] : boss.levelStatMap) {
            ExpectFighterStats(boss.GetStatsData(level));
        }
    }
}

TEST_F(UnitContentTest, EveryPetHasItsRowsIconAndAnimations) {
    const auto& pets = Table<Pet::PetConfigData>();
    // Pet stats are worked out with a soldier's stats as input. This one is the ally in the last
    // slot of the first age.
    const auto soldier = Table<CharacterDataConfig>().GetCharacterStats(
        CampaignHelper::GetCharacterId(AgeIds().front(), SLOTS.back()), CharacterType::ally);
    for (const int id : pets.GetAllPets()) {
        SCOPED_TRACE(id);
        // Comparing the id shows that the row found is the pet's own.
        EXPECT_EQ(pets.GetPetStatData(id).petId, id);
        ExpectFighterStats(pets.GetPetStats(id, 1, soldier));
        EXPECT_TRUE(LoadIconService::LoadPetIcon(id));
        EXPECT_TRUE(LoadIconService::LoadPetButtonRarity(id));

        const auto& looks = pets.GetPetSpineData(id);
        EXPECT_EQ(looks.petId, id);
        // The skeleton is named by a path in the table, not by a pattern with the id as for the
        // other units.
        const Engine::Rig& rig = App().Assets().Require<Engine::SkeletonData>(looks.skeletonDataPath).Rig;
        ExpectAnimations(rig, {"attack"});
        // Asked of pets on top of the animations that all units share.
        EXPECT_TRUE(rig.FindAnimation("idle_2"));
    }
}

}  // namespace
