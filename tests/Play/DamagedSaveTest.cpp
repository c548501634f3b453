/*
 * Puts damaged saves in front of the game and checks that it either sets them aside with a notice
 * or corrects them and stays playable. The first tests write broken files by hand before a start.
 * The parameterized one makes a fresh late-game save, picks one damage from the generated list by
 * its description, and plays with it.
 */
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/PlayTest.h"
#include "monkey/Damage.h"
#include "monkey/LateSave.h"
#include "monkey/Tester.h"

namespace {

using DamagedSaveTest = Testing::PlayTest;

TEST_F(DamagedSaveTest, WithEveryFileCutOffThePlayerIsToldOnceAndEveryScreenOpens) {
    const auto collections = Engine::EnumValues<Player::PlayerCollectionName>();
    for (const auto collection : collections) {
        // The text breaks off inside a key, so no collection can be parsed and the notice has to
        // count them all.
        data.Write(Engine::EnumName(collection) + ".json", R"({"player_)");
    }
    Monkey::Tester tester(options);
    tester.Start();
    const std::string notice = LocalizeService::GetLocalizedString("saves_set_aside", collections.size());
    EXPECT_TRUE(tester.Reads(notice));
    EXPECT_THAT(tester.Game().OverflowingTexts(), testing::IsEmpty());
    for (const auto collection : collections) {
        const std::string name = Engine::EnumName(collection);
        // The damaged file is kept under a new name with its bytes unchanged.
        EXPECT_EQ(data.Read(name + ".json.damaged-1"), R"({"player_)");
        EXPECT_THAT(tester.SetAside(), testing::Contains(testing::HasSubstr(name + ".json")));
        EXPECT_FALSE(LocalizeService::GetLocalizedString("save_part_" + name).starts_with('#')) << name;
    }
    tester.Tour();

    // The second start finds nothing left to set aside, so no toast may appear.
    tester.Start();
    EXPECT_FALSE(tester.Game().Find("activity_toast_notification"));
}

TEST_F(DamagedSaveTest, WhatWouldBlockTheGameForGoodIsPutRight) {
    data.Write("player_main_quest.json",
               R"({"player_main_quest": {"CurrentMainQuest": {"QuestId": 1, "QuestState": "done"}}})");
    // Level 7777 is far beyond what the game has; the selected level must still lead to a reward
    // afterwards.
    data.Write("player_dungeon.json", R"({"player_dungeon": {"Dungeons": {"gem_dungeon":
        {"DungeonType": "gem_dungeon", "LevelReached": 7777, "LevelSelected": 7777}}}})");
    Start();
    EXPECT_EQ(PlayerService::MainQuestService().GetCurrentMainQuest().QuestState, Quest::QuestState::doing);
    EXPECT_TRUE(PlayerService::DungeonService().GetSelectedReward(Dungeon::DungeonType::gem_dungeon));
}

struct Case {
    const char* Name;
    /// The start and the end of the damage's description.
    const char* File;
    // Matched against the end of the change, so a case can leave out the path before it.
    const char* Change;
    // True when the damage must be refused with a notice, false when the game must play on with
    // it.
    bool IsRefused;
};

class DamagedFieldTest : public Testing::StageTest, public testing::WithParamInterface<Case> {};

// `monkey damage` tries them all.
TEST_P(DamagedFieldTest, IsRefusedWithANoticeOrPlayedThrough) {
    const Testing::TempFolder lateSave;
    Monkey::MakeLateSave({.DataFolder = lateSave.Path()});
    const std::vector<Monkey::Damage> damages = Monkey::ListDamages(lateSave.Path());
    // The first damage that fits both ends wins, so the two texts together must be narrow enough
    // to pick the intended one.
    const auto damage = std::ranges::find_if(damages, [](const Monkey::Damage& candidate) {
        return candidate.Description().starts_with(GetParam().File) && candidate.Change.ends_with(GetParam().Change);
    });
    // Stops here if nothing fits, because the end of the list must not be dereferenced below.
    ASSERT_NE(damage, damages.end());
    EXPECT_EQ(Monkey::PlayWithDamage(*damage, lateSave.Path(), options, false), GetParam().IsRefused);
}

// The suite has no prefix, and the last argument names each test after its case, so names must be
// unique and free of spaces. The count 2147483647 is the largest 32-bit integer, which one more
// battle would overflow. An unknown id 77 is played through in the device's items but refused in
// the cloud's pets.
INSTANTIATE_TEST_SUITE_P(
    , DamagedFieldTest,
    testing::Values(Case{"NegativeBalance", "device player_money", "= -1.5", true},
                    Case{"CountAboutToOverflow", "device player_campaign", "/BattleCount = 2147483647", true},
                    Case{"EndlessBooster", "device player_booster", "/RemainTimeUse = 3e+38", true},
                    Case{"UnknownState", "device player_main_quest", "/QuestState = \"unknown\"", true},
                    Case{"UnknownItem", "device player_item", "/Id = 77", false},
                    Case{"CutOffDocument", "cloud player_shop", "is cut off", true},
                    Case{"UnknownPetInTheCloud", "cloud player_pet", "equipping_id = 77", true}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
