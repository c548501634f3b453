/*
 * Checks the bar of tabs at the menu's edge and the sub menu with the item and pet tabs: which
 * screen a tab opens, which tabs are highlighted, what is reported to analytics and where the
 * tutorial hand points. Most screens behind the tabs are replaced by empty ones before the game
 * starts. The tests then open tabs one after another and compare the highlights, the current
 * screen and the open activities.
 */
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Input.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/UI/BuffFunctions/ActivityBuffFunctions.h"
#include "Scripts/UI/MainMenu/ActivityMainMenu.h"
#include "Scripts/UI/TutorialHand.h"
#include "Support/MenuTest.h"
#include "common/Singleton.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <tuple>

namespace {

using testing::ElementsAre;
using UI::ScreenType;

class NavigationBarTest : public Testing::MenuTest {
protected:
    NavigationBarTest() {
        // What is on these screens does not concern the bar.
        for (const std::string screen : {"screen_dungeons", "screen_items", "screen_pets", "screen_shop"}) {
            // A stretched root with a bare screen component is enough for the screen to open and
            // be recognised by name.
            assets.Write(screen + ".xml", R"(<Object anchor="stretch"><Screen/></Object>)");
        }
    }

    // Two kinds of mark count as a highlight. The names come in the order of the list below and
    // not of tapping, so with the sub menu open its own tab stands before the item or pet tab.
    std::vector<std::string> Highlighted() const {
        std::vector<std::string> tabs;
        for (const std::string tab :
             {"dungeonBtn", "upgradeBtn", "mainBtn", "buffFunctionBtn", "shopBtn", "itemBtn", "petBtn"}) {
            if (Shows(tab + "/selected") || Shows(tab + "/activeObj")) {
                tabs.push_back(tab);
            }
        }
        return tabs;
    }

    // Reads the click names from the journal in the order they were written, one JSON object per
    // line. A line that does not parse throws and fails the test, and each entry needs a "name"
    // field because a constant JSON object must not be indexed with a missing key.
    std::vector<std::string> ReportedClicks() const {
        std::vector<std::string> names;
        std::ifstream journal{data.Path() / "analytics.jsonl"};
        for (std::string line; std::getline(journal, line);) {
            if (const auto entry = nlohmann::json::parse(line); entry["name"] == "button_click") {
                names.push_back(entry["values"]["name"]);
            }
        }
        return names;
    }

    // Gives the screen change time to run through, so callers can check its result at once.
    void Open(const std::string& tab) {
        Tap(tab);
        game->RunFrames(2);
        Settle();
    }
};

TEST_F(NavigationBarTest, EachTabOpensItsScreenAndOnlyAChangeOfScreenIsReported) {
    Start();
    EXPECT_THAT(Highlighted(), ElementsAre("mainBtn"));
    // The shop is opened twice on purpose: the second tap changes nothing and must add no click to
    // the journal.
    for (const auto& [tab, screen] : {std::pair{"dungeonBtn", "screen_dungeons"},
                                      {"upgradeBtn", "screen_upgrades"},
                                      {"shopBtn", "screen_shop"},
                                      {"shopBtn", "screen_shop"},
                                      {"mainBtn", "screen_main_menu"}}) {
        Open(tab);
        EXPECT_EQ(game->Screen(), screen);
        EXPECT_THAT(Highlighted(), ElementsAre(tab));
    }
    Open("buffFunctionBtn");
    Tap("settingBtn");
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting"));
    // The shop appears once in spite of two taps, and the return to the main menu is not in the
    // list.
    EXPECT_THAT(ReportedClicks(), ElementsAre("dungeon", "upgrade", "shop", "buff_functions", "setting"));
}

TEST_F(NavigationBarTest, ALockedTabGoesNowhereUntilItsFeatureOpens) {
    LockUntilTheSecondAge({"upgrades", "pet"});
    Start();
    Open("buffFunctionBtn");
    for (const char* tab : {"upgradeBtn", "petBtn"}) {
        // A plain touch at the tab's position, followed by half a second in which a wrong screen
        // change would show itself.
        game->Touch(game->Require(tab).WorldPosition());
        game->Wait(0.5);
        EXPECT_EQ(game->Screen(), "screen_items") << tab;
        EXPECT_THAT(Highlighted(), ElementsAre("buffFunctionBtn", "itemBtn")) << tab;
    }
    Inspect("bar_locked");

    auto& campaign = PlayerService::CampaignService();
    PlayerService::MoneyService().AddMoney(Money::MoneyType::gold, campaign.GetAgeUnlockCost(102));
    campaign.OnUnlockNewAge();
    // The pet tab comes first because it belongs to the sub menu, which is still open here and
    // closes once the upgrades tab is opened.
    Open("petBtn");
    EXPECT_EQ(game->Screen(), "screen_pets");
    Open("upgradeBtn");
    EXPECT_EQ(game->Screen(), "screen_upgrades");
}

TEST_F(NavigationBarTest, TheSubMenuOpensOnTheItemsAndClosesOnEveryWayOut) {
    Start();
    // The first visit ends on the pets, so the second one proves that the sub menu starts on the
    // items again.
    for (int visit = 0; visit < 2; ++visit) {
        Open("buffFunctionBtn");
        EXPECT_EQ(game->Screen(), "screen_items");
        Open("petBtn");
        // Tapping the open sub menu's own tab keeps the pets on screen and does not return to the
        // items.
        Open("buffFunctionBtn");
        EXPECT_EQ(game->Screen(), "screen_pets");
        EXPECT_THAT(Highlighted(), ElementsAre("buffFunctionBtn", "petBtn"));
        Inspect("bar_pets");
        Open("upgradeBtn");
        Open("mainBtn");
        EXPECT_THAT(game->Activities(), ElementsAre("activity_main_menu"));
    }

    Open("buffFunctionBtn");
    // The other way out: a reload takes away both bars at once, and the menu that follows must not
    // bring the sub menu back.
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::loading).Forget();
    WaitUntil([&] { return game->Screen() == "screen_loading"; });
    EXPECT_THAT(game->Activities(), testing::IsEmpty());
    WaitUntil([&] { return game->Screen() == "screen_main_menu"; });
    EXPECT_THAT(Highlighted(), ElementsAre("mainBtn"));
    EXPECT_THAT(TakeLog(Engine::LogLevel::error), testing::IsEmpty());
}

TEST_F(NavigationBarTest, TheHandPointsAtTheTabThatLeadsToAScreen) {
    Start();
    // The pets are reached through the sub menu, so the main bar has to point at the tab that
    // opens it.
    for (const auto& [screen, tab] : {std::pair{ScreenType::screen_dungeons, "dungeonBtn"},
                                      {ScreenType::screen_upgrades, "upgradeBtn"},
                                      {ScreenType::screen_main_menu, "mainBtn"},
                                      {ScreenType::screen_pets, "buffFunctionBtn"},
                                      {ScreenType::screen_shop, "shopBtn"}}) {
        View<UI::ActivityMainMenu>().ShowTutorialHand(screen);
        game->RunFrames(11);
        EXPECT_TRUE(Points("activity_main_menu/tutorialHand", game->Require(tab))) << tab;
        EXPECT_THAT(TextsUnderHand(game->Require("activity_main_menu/tutorialHand")), testing::IsEmpty()) << tab;
        // Not on the rim beside the raised tab or another, where it would seem to point between them.
        const Engine::Vec2 tip =
            game->Require("activity_main_menu/tutorialHand").GetComponent<UI::TutorialHand>()->Tip();
        // The tip itself must hit a control of the tab. At 24 units to either side, and at one
        // such step vertically, it may hit nothing or the same tab, but not a neighbour.
        for (const Engine::Vec2 step :
             {Engine::Vec2{0}, Engine::Vec2{24, 0}, Engine::Vec2{-24, 0}, Engine::Vec2{0, 24}}) {
            const Engine::Control* control = Engine::App().Input().ControlAt(tip + step);
            EXPECT_TRUE(step == Engine::Vec2{0} ? control && control->Node().IsWithin(game->Require(tab))
                                                : !control || control->Node().IsWithin(game->Require(tab)))
                << tab << " at " << step.x << ", " << step.y;
        }
        Inspect(std::string{"bar_hand_"} + tab);
    }
    // The campaign has no tab in the bar, so the hand left from the loop has to disappear.
    View<UI::ActivityMainMenu>().ShowTutorialHand(ScreenType::screen_campaign);
    game->RunFrames(11);
    EXPECT_FALSE(Shows("activity_main_menu/tutorialHand"));

    Open("buffFunctionBtn");
    View<UI::ActivityBuffFunctions>().ShowTutorialHand(ScreenType::screen_pets);
    // The shop has no tab in the sub menu. Unlike in the main bar, such a request leaves the hand
    // where it was, on the pets.
    View<UI::ActivityBuffFunctions>().ShowTutorialHand(ScreenType::screen_shop);
    EXPECT_TRUE(Points("activity_buff_functions/tutorialHand", game->Require("petBtn")));
}

}  // namespace
