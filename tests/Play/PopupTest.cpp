/*
 * Checks toasts and dialogs that are opened straight through the UI service over a running game:
 * how toasts are spaced and reuse their plates, how questions are answered, how rewards are listed
 * and how drop rates are paged. Results are read from the visible texts and from canvas positions.
 * Timing matters throughout, since toasts expire and the answer to a question arrives once its
 * dialog has closed, so tests wait or settle between a request and its check.
 */
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Resource/ResourceItem.h"
#include "Scripts/UI/Dialogs/ModalRate.h"
#include "Scripts/UI/Toasts/ToastRewardElement.h"
#include "Support/PlayTest.h"

namespace {

using Engine::App;
using LocalizeService::GetLocalizedString;
using Resource::RarityType;
using Resource::ResourceItem;
using Resource::ResourceType;
using testing::ElementsAre;
using testing::IsEmpty;

// A canvas point near the left edge, used to touch the backdrop and not the dialog.
const Engine::Vec2 BESIDE_THE_DIALOG{20, 1000};

// Money with id 0. The booster test below uses id 1 of the same type for gems.
ResourceItem Gold(int amount) {
    return {ResourceType::money, 0, amount};
}

/// Where the characters of a text are drawn on the canvas.
Engine::Rect InkOf(const Engine::SceneObject& object) {
    const Engine::TextLayout& layout = object.GetComponent<Engine::Text>()->CurrentLayout();
    // Empty until the first character, because a rectangle starting at zero would stretch the
    // result to the canvas origin.
    std::optional<Engine::Rect> ink;
    for (const auto& character : layout.Characters) {
        // Spaces draw nothing and would only widen the box.
        if (character.Code != ' ') {
            const Engine::Rect box = object.WorldTransform().Bounds(layout.InkBox(character));
            ink = ink ? Engine::Rect{glm::min(ink->Min, box.Min), glm::max(ink->Max, box.Max)} : box;
        }
    }
    // Throws if the text has no visible character, so a blank text fails the test and cannot pass
    // as one that nothing covers.
    return ink.value();
}

class PopupTest : public Testing::PlayTest {
protected:
    /// The texts that show in a view, from back to front.
    std::vector<std::string> TextsOf(std::string_view view) const {
        std::vector<std::string> texts;
        for (const auto& [path, text] : stage->VisibleTexts()) {
            // Compares by prefix, so a view whose name begins with the requested one would be
            // counted as well.
            if (path.starts_with(view)) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    /// Asks for toasts with the texts "1" to "5", at times on both sides of the gate.
    void ExpectGatedToasts(const std::string& view, const std::function<void(int)>& show) {
        // Requests come at 0, 0, 1, 1.6 and 3.2 seconds. The gate lets through the first, the
        // fourth and the fifth: a gap of 1 second is too short, one of 1.6 is enough.
        show(1);
        show(2);
        stage->Wait(1);
        show(3);
        stage->Wait(0.6);
        // Toasts 2 and 3 are dropped and not queued, or they would turn up in this check or a
        // later one.
        EXPECT_THAT(TextsOf(view), ElementsAre("1"));
        show(4);
        stage->Wait(0.3);
        EXPECT_THAT(TextsOf(view), ElementsAre("1", "4"));
        stage->Wait(1.3);
        show(5);
        stage->Wait(0.3);
        // At 3.5 seconds the first toast has expired, while the fourth, 1.9 seconds old, still
        // stands.
        EXPECT_THAT(TextsOf(view), ElementsAre("4", "5"));
        // Three toasts have been shown by now, so the fifth must have taken over the plate of the
        // first.
        EXPECT_EQ(stage->Require(view + "/contentParent").Children().size(), 3u) << "the sample and two toasts";
        stage->Wait(3);
        EXPECT_THAT(TextsOf(view), IsEmpty());
    }
};

TEST_F(PopupTest, BothKindsOfToastDropWhatComesTooSoonAndReuseTheirPlates) {
    Start();
    ExpectGatedToasts("activity_toast_notification",
                      [](int n) { UIService::ShowToastNotification(std::to_string(n)); });
    // A list with a single reward becomes a toast here; the number in its text is the amount of
    // gold.
    ExpectGatedToasts("activity_toast_reward", [](int n) { UIService::ShowRewards({Gold(n)}); });
}

TEST_F(PopupTest, ToastsLetTapsThrough) {
    Start();
    UIService::OpenModalPopupConfirm("Go on?", {});
    Settle();
    UIService::ShowLogicCode(2);
    stage->Wait(0.5);
    EXPECT_THAT(TextsOf("activity_toast_notification"), ElementsAre(GetLocalizedString("logic_code_2")));
    Inspect("toast_text");
    UIService::ShowReward(Gold(1500));
    stage->Wait(0.5);
    Inspect("toast_reward");

    // Touches the spot where the reward toast stands. The dialog can close only if the touch
    // reaches what lies behind the toast.
    stage->Touch(stage->Require("activity_toast_reward/itemReward").WorldPosition());
    Settle();
    EXPECT_FALSE(Shows("modal_confirm"));
}

// The toasts of a claim in a dialog, such as the booster gems, stand where they hide neither the dialog's texts nor
// those that it dims behind it.
TEST_F(PopupTest, AToastOverADialogLeavesTheTextsDimmedBehindItReadable) {
    assets.Write("Shop.ShopConfigData.json", "{}");
    Start();
    UIService::OpenModal(UI::ModalType::modal_booster);
    Settle();
    UIService::ShowReward({ResourceType::money, 1, 150});
    stage->Wait(0.6);
    Inspect("toast_over_dialog");
    const auto toasts = App().Scene().FindAllByType<UI::ToastRewardElement>();
    // Plates that are not showing, such as the sample, are passed over.
    const auto standing =
        std::ranges::find_if(toasts, [](const auto* toast) { return toast->Node().IsActiveInHierarchy(); });
    // The iterator is dereferenced below, so the test has to stop here if no toast is up.
    ASSERT_NE(standing, toasts.end());
    for (const char* path : {"screen_main_menu/questIdTxt", "screen_main_menu/questDescriptionTxt",
                             "screen_main_menu/itemReward/valueTxt", "screen_main_menu/ageTxt"}) {
        // Compares with the drawn letters and not with the text's whole rectangle, which may reach
        // well beyond them.
        EXPECT_FALSE(InkOf(stage->Require(path)).Overlaps((*standing)->Node().WorldRect())) << path;
    }
}

TEST_F(PopupTest, AQuestionIsAnsweredOnceItHasClosedAndLeavingCountsAsNo) {
    Start();
    // Collects the answers in order, so a missing, doubled or early one shows up in the
    // comparison.
    std::string answers;
    const auto ask = [&] {
        UIService::OpenModalPopupConfirm(GetLocalizedString(LocalizeConstant::SURE_TO_SELECT_DATA_CLOUD),
                                         [&] { answers += "yes "; }, {.OnClickNo = [&] { answers += "no "; }});
        Settle();
    };
    ask();
    EXPECT_EQ(stage->TextOf("modal_confirm/titleTxt"), GetLocalizedString(LocalizeConstant::NOTICE));
    Inspect("confirm");
    // After this tap the dialog is still closing, and the answer must hold back until it is gone.
    stage->Tap("modal_confirm/yesBtn");
    EXPECT_EQ(answers, "");
    Settle();

    ask();
    // A touch on the backdrop closes the dialog and counts as a no.
    stage->Touch(BESIDE_THE_DIALOG);
    Settle();
    ask();
    Tap("modal_confirm/noBtn");
    EXPECT_EQ(answers, "yes no no ");
    EXPECT_FALSE(Shows("modal_confirm"));
}

TEST_F(PopupTest, AnAnswerMayAskTheNextQuestion) {
    Start();
    bool done = false;
    UIService::OpenModalPopupConfirm("First", [&] {
        // Opened from inside the first answer, which works because the first dialog has closed by
        // then. With the no button left out, the title, the question and the yes text are all that
        // shows.
        UIService::OpenModalPopupConfirm("Second", [&] { done = true; },
                                         {.TitleContent = "Again", .YesContent = "Sure", .HaveNoButton = false});
    });
    Settle();
    Tap("modal_confirm/yesBtn");
    EXPECT_THAT(TextsOf("modal_confirm"), ElementsAre("Again", "Second", "Sure"));
    Tap("modal_confirm/yesBtn");
    EXPECT_TRUE(done);
}

TEST_F(PopupTest, SeveralRewardsOpenADialogThatOnlyItsButtonCloses) {
    Start();
    // An empty list opens no dialog at all.
    UIService::ShowRewards({}, false);
    EXPECT_FALSE(Shows("modal_show_rewards"));

    UIService::ShowRewards({Gold(1500),
                            {ResourceType::buff_gold, 0, 25},
                            {ResourceType::remove_ad, 0, 7},
                            {ResourceType::auto_booster, 0, 1},
                            {ResourceType::x2_speed_permanent, 0, 1},
                            {ResourceType::item, 14, 3},
                            {ResourceType::pet, 9, 1},
                            {ResourceType::pet, 7, 1},
                            {ResourceType::pet, 13, 1}});
    Settle();
    Inspect("rewards");
    // Large amounts are shortened with a unit letter: 1500 becomes 1.5A. The first entry has no
    // number in its path, later ones are counted from #2 in the order of the list.
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample"), "1.5A");
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample#2"), "+25%");
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample#3"), GetLocalizedString(LocalizeConstant::REMOVE_ADS));
    // Items and pets are named under their frames; the others say what they are on them.
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample#6/nameTxt"), GetLocalizedString("item_name_14"));
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample#7/nameTxt"), GetLocalizedString("pet_name_9"));
    EXPECT_EQ(stage->TextOf("modal_show_rewards/itemRewardSample#4/nameTxt"), "");
    // Must leave the dialog open, or the close button below could not be tapped.
    stage->Touch(BESIDE_THE_DIALOG);
    Settle();
    Tap("modal_show_rewards/closeBtn");

    // The long list comes first, so that the single reward afterwards proves that leftover entries
    // are hidden. Passing false makes even one reward open the dialog and not a toast.
    for (const int count : {100, 1}) {
        UIService::ShowRewards(std::vector(count, Gold(count)), false);
        Settle();
        Inspect("rewards_" + std::to_string(count));
        EXPECT_TRUE(stage->CanTap("modal_show_rewards/itemRewardSample#" + std::to_string(count)));
        EXPECT_FALSE(Shows("modal_show_rewards/itemRewardSample#" + std::to_string(count + 1)));
        Tap("modal_show_rewards/closeBtn");
    }
    EXPECT_FALSE(Shows("modal_show_rewards"));
}

// Stands in for the real rates dialog with three levels of known rates, so that the paging and the
// number format of the base class can be checked against fixed values.
class ModalThreeLevels final : public UI::ModalRate {
    Engine::Task<> Initialize(Orvane::Args) override {
        // Levels 1 to 3, opened at the first, where there is nothing to page back to.
        InitData(1, 3);
        LoadRate(1);
        return {};
    }

    std::map<RarityType, float> GetRarityValues(int level) const override {
        using enum RarityType;
        // Levels 1 and 2 have two rarities, with epic at 0.1 and 0.2. Their sum is below 100, so a
        // view that rescaled the rates would not show 90%. Level 3 has all seven and adds up to
        // 100.
        if (level < 3) {
            return {{common, 90}, {epic, 0.1f * static_cast<float>(level)}};
        }
        return {{common, 40},      {uncommon, 30},  {rare, 20},     {epic, 7},
                {legendary, 2.5f}, {mythic, 0.45f}, {exotic, 0.05f}};
    }
};

TEST_F(PopupTest, DropRatesPageBetweenTheFirstAndTheLastLevel) {
    // Puts the test class into the layout of the item rates dialog around the shared template.
    assets.Write("modal_item_rate.xml",
                 R"(<Object anchor="stretch"><ModalThreeLevels/><Include template="rate_dialog"/></Object>)");
    Start();
    // The layout names this class, so it has to be registered before the dialog is opened.
    App().Components().Add<ModalThreeLevels>();
    UIService::OpenModal(UI::ModalType::modal_item_rate);
    Settle();
    EXPECT_FALSE(Shows("btnPre"));
    Tap("btnNext");
    Tap("btnNext");
    EXPECT_FALSE(Shows("btnNext"));
    Inspect("rates");

    Tap("btnPre");
    EXPECT_TRUE(Shows("btnPre") && Shows("btnNext"));
    EXPECT_THAT(stage->TextOf("levelSummonTxt"), testing::EndsWith(" 2"));
    EXPECT_EQ(stage->TextOf("elementTemplate/valueTxt"), "90%");
    EXPECT_EQ(stage->TextOf("elementTemplate#2/valueTxt"), "0.2%");
    // Level 3 filled seven rows; going back to level 2 must hide the five that are left over.
    EXPECT_FALSE(Shows("elementTemplate#3"));
    Tap("btnClose");
    EXPECT_FALSE(Shows("modal_item_rate"));
}

}  // namespace
