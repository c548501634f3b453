/*
 * Unlocks the cheat dialog with a gift code and checks that its panels change progress and
 * battles, refuse bad numbers and stay hidden without the code. The fixture writes its own code
 * configuration and starts the game; the tests then enter the code, open the dialog and work it
 * through helpers that build the paths of its controls. Results are read from the player services,
 * the save files or the living units.
 */
#include "Scripts/Authentication/AuthService.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Dungeon/DungeonService.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MainQuest/MainQuestService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "Support/BattleTest.h"

namespace {

using testing::_;
using testing::Contains;
using testing::Pair;

class DeveloperModeTest : public Testing::BattleTest {
protected:
    // The configuration has to be in place before the start, so the code "Open" is known when the
    // game comes up.
    void SetUp() override {
        assets.Write("GiftCode.GiftCodeConfigData.json", R"({"config": [{"cheatGiftCode": "Open"}]})");
        Start();
    }

    // Closes the settings again at the end, so the cheat button behind them can be tapped next.
    void EnterCode(const std::string& code) {
        Tap("settingBtn");
        game->Type("giftCodeInput", code);
        Tap("giftCode/claimBtn");
        Inspect("gift_code");
        Tap("modal_setting/closeBtn");
    }

    // Panels share one layout, an input beside a "setBtn", so panel and input names are enough to
    // reach them.
    void Set(const std::string& panel, const std::string& input, const std::string& text) {
        game->Type(fmt::format("modal_cheat/{}/{}", panel, input), text);
        Tap(fmt::format("modal_cheat/{}/setBtn", panel));
    }

    void Choose(const std::string& dropDown, const std::string& option) {
        Tap("modal_cheat/" + dropDown);
        // The options appear a frame after the tap, so they cannot be tapped before it.
        game->RunFrames(1);
        Inspect("cheat_dropdown");
        Tap("modal_cheat/option_" + option);
    }

    void CloseDialog() {
        game->Touch({540, 60});
        Settle();
    }

    /// Also waits for the toast to go, so that the next one is not dropped.
    void ExpectToast(const std::string& text) {
        // Looks at the text alone and accepts it anywhere on the screen.
        EXPECT_THAT(game->VisibleTexts(), Contains(Pair(_, text)));
        game->Wait(3);
    }
};

TEST_F(DeveloperModeTest, OnlyTheExactCodeSwitchesTheModeAndOnlyTheMarkOutlastsTheRun) {
    // Nothing, the wrong case and a trailing space: the code is compared exactly, without
    // trimming.
    for (const char* wrong : {"", "open", "Open "}) {
        EnterCode(wrong);
        EXPECT_FALSE(Shows("cheatBtn"));
    }
    // Lets the toast of the last wrong code go, since a new one would be dropped while it shows.
    game->Wait(3);
    EnterCode("Open");
    ExpectToast("Cheat ACTIVE");
    EXPECT_TRUE(game->CanTap("cheatBtn"));

    Start();
    EXPECT_FALSE(Shows("cheatBtn"));
    // The mode itself ends with the run, but the player stays marked as a cheater in the save.
    EXPECT_TRUE(PlayerService::AuthService().IsCheater());
}

TEST_F(DeveloperModeTest, ThePanelsChangeProgress) {
    EnterCode("Open");
    Tap("cheatBtn");
    game->Wait(3);
    Inspect("cheat");

    Choose("money/dropDown", "gem");
    Choose("money/unitTypeDropDown", "B");
    // Spaces and a plus sign are accepted. Unit B stands for millions here, so 5 becomes
    // 5,000,000.
    Set("money", "idInput", " +5 ");
    EXPECT_EQ(PlayerService::MoneyService().GetMoney(Money::MoneyType::gem).GetValueInInteger(), 5'000'000);

    Choose("item/dropDown", "12");
    Set("item", "petValueInput", "3");
    Set("pet", "petValueInput", "1");
    Choose("dungeon/dropDown", "boss_dungeon");
    Set("dungeon", "valueInput", "7");
    Set("ages", "allyAgeInput", "4");
    Set("quest", "valueInput", "3");
    // Three pieces of item 12 are one entry, because the list counts kinds and not pieces.
    EXPECT_EQ(PlayerService::ItemService().GetAllOwnedItems().size(), 1);
    EXPECT_EQ(PlayerService::PetService().GetAllOwnedPets().size(), 1);
    EXPECT_EQ(PlayerService::DungeonService().GetLevelReached(Dungeon::DungeonType::boss_dungeon), 7);
    EXPECT_EQ(PlayerService::CampaignService().CurrentAge(), 4);
    // Setting the ally's age leaves the enemy's at 1 until its own input is set.
    EXPECT_EQ(PlayerService::CampaignService().EnemyAgeReached(), 1);
    EXPECT_EQ(PlayerService::MainQuestService().GetCurrentMainQuest().QuestId, 3);
    EXPECT_EQ(game->TextOf("questIdTxt"), "Quest 3");
    Set("ages", "enemyAgeInput", "2");
    EXPECT_EQ(PlayerService::CampaignService().EnemyAgeReached(), 2);

    // Typed but not set: the summons use the number for a trial run, and the owned items stay at
    // one.
    game->Type("item/petValueInput", "1000");
    Tap("item/cheatSummonBtn");
    Inspect("cheat_summons");
    EXPECT_EQ(PlayerService::ItemService().GetAllOwnedItems().size(), 1);
}

TEST_F(DeveloperModeTest, NumbersThatMakeNoSenseChangeNothing) {
    EnterCode("Open");
    Tap("cheatBtn");
    game->Wait(3);
    // Joins the five files that the panels below could change, so one comparison covers them all.
    const auto saves = [this] {
        return data.Read("player_money.json") + data.Read("player_item.json") + data.Read("player_dungeon.json") +
               data.Read("player_campaign.json") + data.Read("player_main_quest.json");
    };
    const std::string before = saves();
    // Covers negatives, trailing letters, zero, values above the highest dungeon level or age, and
    // 99999999999, which does not fit a 32-bit integer.
    const std::array<const char*, 3> cases[] = {
        {"money", "idInput", "-1"},       {"money", "idInput", "1x"},
        {"item", "petValueInput", "-2"},  {"dungeon", "valueInput", "0"},
        {"dungeon", "valueInput", "999"}, {"ages", "allyAgeInput", "12"},
        {"quest", "valueInput", "0"},     {"quest", "valueInput", "99999999999"}};
    for (const auto& [panel, input, text] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", panel, text));
        Set(panel, input, text);
        // The wait inside matters here: each case expects the same text, so a toast left over from
        // the last one would count for this one.
        ExpectToast("Value wrong format int");
        EXPECT_EQ(saves(), before);
    }
}

TEST_F(DeveloperModeTest, ThePanelsRuleTheBattle) {
    EnterCode("Open");
    Fight();
    WaitUntil([] { return Living(Side::enemy).size() > 1; }, 60);
    Tap("screen_campaign/cheatBtn");
    Set("food", "valueInput", "500");
    Tap("cheatImmortalBtn");
    // Taken before the enemies are cleared, because afterwards the unit can no longer be found
    // among the living.
    const Engine::Ref<Character::CharacterBridge> enemy = Living(Side::enemy).back();
    Tap("cheatClearEnemyBtn");
    game->Wait(1.5);
    EXPECT_FALSE(enemy->Node().IsActiveSelf());
    Tap("pauseTimeBtn");
    EXPECT_EQ(Engine::App().Time().TimeScale, 0);
    // The button toggles, and time has to run again for the rest of the battle.
    Tap("pauseTimeBtn");
    CloseDialog();

    // At least 500 and not exactly, as food may have been there before or have come in since.
    EXPECT_GE(std::stoi(game->TextOf("foodValueTxt")), 500);
    SendSoldier();
    // With immortality switched on above, the struck soldier must still count among the living.
    Strike(*Living(Side::ally).back());
    EXPECT_EQ(Living(Side::ally).size(), 2);

    Tap("screen_campaign/cheatBtn");
    Tap("cheatDebugAdBtn");
    EXPECT_FALSE(game->CanTap("pauseTimeBtn")) << "the debugger covers the dialog";
}

}  // namespace
