/*
 * Checks what UIService publishes when screens, modals and activities open and close, and at which
 * moment. The fixture starts the game, subscribes to six messages and writes each one down as
 * text; a test calls the service, takes the log with Heard and uses Settle to let transitions
 * finish. Whether a check stands before or after Settle is therefore the point of many of them.
 */
#include "Scripts/Orvane/Service/UIService.h"

#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Support/PlayTest.h"

namespace {

using MessagePubSub::TutorialMessageId;
using testing::ElementsAre;
using testing::IsEmpty;
using enum UI::ActivityType;
using enum UI::ModalType;
using enum UI::ScreenType;

/// Listens to the facade as the tutorials do, from the main menu on.
class UIServiceTest : public Testing::PlayTest {
protected:
    // Subscribing comes after Start, so whatever the start itself publishes is not in the log.
    void SetUp() override {
        Start();
        // The payload differs by message: screens and modals are opened by enum but closed by
        // name, while activities use the enum for both.
        Listen<UI::ScreenType>(TutorialMessageId::on_screen_open);
        Listen<std::string>(TutorialMessageId::on_screen_close);
        Listen<UI::ModalType>(TutorialMessageId::on_modal_open);
        Listen<std::string>(TutorialMessageId::on_modal_close);
        Listen<UI::ActivityType>(TutorialMessageId::on_activity_open);
        Listen<UI::ActivityType>(TutorialMessageId::on_activity_close);
    }

    /// What was published since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

private:
    template <class Payload>
    void Listen(TutorialMessageId key) {
        MessageExtension::Sub(key, [this, key](const Payload& view) {
            // Enum and string payloads end up in the same form, "message view", so the tests can
            // compare them alike.
            if constexpr (std::is_enum_v<Payload>) {
                _heard.push_back(Engine::EnumName(key) + " " + Engine::EnumName(view));
            } else {
                _heard.push_back(Engine::EnumName(key) + " " + view);
            }
        });
    }

    std::vector<std::string> _heard;
};

TEST_F(UIServiceTest, AScreenIsReportedClosedWhenItIsPoppedOrOvertakenButNotWhenANewOneCoversIt) {
    // The main menu is merely covered by this screen, so no close message precedes the open one.
    UIService::OpenScreen(screen_default);
    EXPECT_THAT(Heard(), ElementsAre("on_screen_open screen_default"));
    Settle();

    // Opening the screen that is already on top reports it closed before it is reported open.
    UIService::OpenScreen(screen_default);
    EXPECT_THAT(Heard(), ElementsAre("on_screen_close screen_default", "on_screen_open screen_default"));

    // There is no Settle before this call, so the new screen overtakes one that is still opening;
    // that one is reported closed.
    UIService::OpenScreen(screen_main_menu);
    EXPECT_THAT(Heard(), ElementsAre("on_screen_close screen_default", "on_screen_open screen_main_menu"));

    // DestroyOldScreen removes the screen below instead of covering it, which counts as a close.
    UIService::OpenScreen(screen_upgrades, {.DestroyOldScreen = true});
    EXPECT_THAT(Heard(), ElementsAre("on_screen_close screen_main_menu", "on_screen_open screen_upgrades"));
    Settle();

    UIService::CloseScreenAsync().Forget();
    // Heard before any Settle: unlike the awaitable modal calls, this one reports its close at the
    // start.
    EXPECT_THAT(Heard(), ElementsAre("on_screen_close screen_upgrades"));
    EXPECT_TRUE(UIService::IsScreenIsOpening(screen_default));

    // Clearing the whole stack publishes nothing, so a listener cannot rely on a close message for
    // every screen.
    UIService::CloseAllCurrentScreen().Forget();
    EXPECT_FALSE(UIService::IsScreenIsOpening(screen_default));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UIServiceTest, APlainFormReportsAtTheStartOfItsTransitionAndAnAwaitableOneAtTheEnd) {
    UIService::OpenModal(modal_setting);
    EXPECT_THAT(Heard(), ElementsAre("on_modal_open modal_setting"));
    Engine::SceneObject& settings = game->Require("modal_setting");
    // The dialog is still opening, so the call is ignored. It is not postponed either, since
    // nothing is heard after the transition has ended.
    UIService::CloseModal(settings);
    Settle();
    EXPECT_THAT(Heard(), IsEmpty()) << "a dialog cannot close itself while it opens";

    UIService::OpenModalAsync(modal_save_load).Forget();
    EXPECT_THAT(Heard(), IsEmpty());
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("on_modal_open modal_save_load"));

    UIService::CloseModalAsync().Forget();
    EXPECT_THAT(Heard(), IsEmpty());
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("on_modal_close modal_save_load"));

    // The settings dialog is on top again and at rest, so the same call that was ignored above now
    // works.
    UIService::CloseModal(settings);
    EXPECT_THAT(Heard(), ElementsAre("on_modal_close modal_setting"));
}

TEST_F(UIServiceTest, ADialogClosesItselfOnlyWhileItIsTheTopOne) {
    UIService::OpenModal(modal_setting, {.PlayAnim = false});
    UIService::OpenModal(modal_save_load, {.PlayAnim = false});
    Settle();
    Engine::SceneObject& settings = game->Require("modal_setting");
    Engine::SceneObject& saveLoad = game->Require("modal_save_load");
    // Throws away the two open messages, so that the last check sees closes alone.
    Heard();

    // Covered, as by an answer that comes later: the dialog on top stays.
    UIService::CloseModal(settings, false);
    EXPECT_THAT(game->Modals(), ElementsAre("modal_setting", "modal_save_load"));
    // Gone already, but not yet destroyed: nothing else closes, and the empty stack is not read.
    UIService::CloseModal(saveLoad, false);
    UIService::CloseModal(settings, false);
    UIService::CloseModal(saveLoad, false);
    UIService::CloseModal(settings, false);
    EXPECT_THAT(game->Modals(), IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("on_modal_close modal_save_load", "on_modal_close modal_setting"));
}

TEST_F(UIServiceTest, AnActivityIsReportedOpenOnceAndClosedEveryTime) {
    constexpr const char* LAYER = UIConstant::ActivitiesBehindModal;
    // The main menu activity is already open after the start, so opening it again is silent.
    UIService::OpenActivity(activity_main_menu, {.Container = LAYER});
    EXPECT_THAT(Heard(), IsEmpty());

    UIService::CloseActivity(activity_main_menu, false, LAYER);
    // Closing has no such check: the second call finds nothing open but publishes again.
    UIService::CloseActivity(activity_main_menu, false, LAYER);
    UIService::OpenActivity(activity_main_menu, {.Container = LAYER});
    EXPECT_THAT(Heard(), ElementsAre("on_activity_close activity_main_menu", "on_activity_close activity_main_menu",
                                     "on_activity_open activity_main_menu"));
    EXPECT_THAT(game->Activities(), ElementsAre("activity_main_menu"));
}

}  // namespace
