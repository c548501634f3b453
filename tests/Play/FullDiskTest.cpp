/*
 * Plays on while writes to the data folder fail, and checks that progress is written once there is
 * room again and that the player is told when it is not. The driver's `fail` commands switch the
 * failure on and off. One test loses its process to a kill and reads the result in a new game; the
 * other follows the notice from the start on.
 */
#include "Scripts/Localize/LocalizeService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "Support/BattleTest.h"
#include "monkey/Child.h"

#include <csignal>
#include <fstream>

namespace {

using namespace std::chrono_literals;

/// A data folder that fills up, or cannot be written from the start.
class FullDiskTest : public Testing::BattleTest {
protected:
    void FillDisk() { game->Execute("fail disk-write"); }
    void FreeDisk() { game->Execute("fail none"); }

    /// Whether the notice that progress cannot be saved shows at some moment in the next seconds.
    bool NoticeComesWithin(double seconds) {
        const std::string notice = LocalizeService::GetLocalizedString("progress_not_saved");
        // Looks before it advances, at 60 frames a second, so a notice already on show counts and
        // one second means 61 looks. Returning false takes the whole time.
        for (int frame = 0;; ++frame) {
            if (std::ranges::count(game->VisibleTexts(), notice, &std::pair<std::string, std::string>::second) > 0) {
                return true;
            }
            if (frame >= seconds * 60) {
                return false;
            }
            game->RunFrames(1);
        }
    }

    void WinBattle() {
        FinishCampaignBattle(true);
        Tap("modal_campaign_result/closeBtn");
        WaitForScreen("screen_main_menu");
    }

    bool HasSaveFiles() const { return exists(data.Path() / "player_money.json"); }
};

TEST_F(FullDiskTest, GoldWonOnAFullDiskIsWrittenOnceThereIsRoomAndOutlivesAKill) {
    const Testing::TempFolder notes;
    // A process of its own, so that it can be killed.
    const Monkey::Child child(60s, [&] {
        Start();
        // The child's memory is lost to the test, so the gold is handed over in files outside the
        // game's data folder.
        std::ofstream(notes.Path() / "before") << Gold();
        Fight();
        FillDisk();
        WinBattle();
        std::ofstream(notes.Path() / "won") << Gold();
        FreeDisk();
        game->Wait(5);
        // SIGKILL cannot be caught, so nothing is saved on the way out; only what was written in
        // the 5 s before survives.
        std::raise(SIGKILL);
        return EXIT_FAILURE;
    });
    EXPECT_EQ(child.Join(), std::nullopt);
    const int won = std::stoi(notes.Read("won"));
    EXPECT_GT(won, std::stoi(notes.Read("before")));
    Start();
    EXPECT_EQ(Gold(), won);
}

TEST_F(FullDiskTest, AFolderThatCannotBeWrittenStartsAndPlaysAndSaysSoOnceUntilItCanAgain) {
    game = &Launch<Drive::Driver>();
    // Launch() returns before the menu is up, which lets the writes fail before the game gets
    // there.
    FillDisk();
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    EXPECT_TRUE(NoticeComesWithin(1));
    Inspect("progress_not_saved");
    // Lets the first notice go away, so that the next look can only find a new one.
    game->Wait(6);

    Fight();
    EXPECT_FALSE(NoticeComesWithin(3));
    WinBattle();
    EXPECT_FALSE(NoticeComesWithin(3));
    EXPECT_FALSE(HasSaveFiles());

    FreeDisk();
    game->Wait(4);
    EXPECT_TRUE(HasSaveFiles());
    FillDisk();
    PlayerService::SettingService().ChangePlayerSetting(Setting::SettingType::music, false);
    EXPECT_TRUE(NoticeComesWithin(1)) << "once more after a write that succeeded";
    FreeDisk();
}

}  // namespace
