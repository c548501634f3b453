/*
 * Steers the menus in small, bounded steps: pause, look, then tap or close what is in the way.
 * Pauses pass in the game through the driver, not by sleeping here. Waits that run out end in a
 * Drive::Failure, so a stuck menu cannot hang the caller.
 */
#include "playthrough/Finger.h"

#include <fmt/format.h>

namespace Playthrough {
namespace {

constexpr double MOMENT = 0.6;
// With pauses of 0.6 seconds, 20 tries give an object at least 12 seconds to come within reach.
constexpr int PATIENCE_MOMENTS = 20;
constexpr int PATIENCE_FRAMES = 600;

}  // namespace

void Finger::Press(const std::string& path) {
    for (int moment = 0; moment < PATIENCE_MOMENTS; ++moment) {
        Pause();
        if (_game.CanTap(path)) {
            break;
        }
        // A path inside the top dialog is waited for; closing that dialog would take the target
        // away.
        if (const auto dialogs = _game.Modals(); !dialogs.empty() && !path.starts_with(dialogs.back())) {
            CloseDialog(dialogs.back());
        }
    }
    // Also reached when patience has run out, so that the tap itself reports an object out of
    // reach.
    _game.Tap(path);
}

void Finger::GoTo(const std::string& screen) {
    if (_game.Screen() == screen) {
        return;
    }
    if (screen == "screen_items" || screen == "screen_pets") {
        if (!_game.Find("activity_buff_functions")) {
            Press("activity_main_menu/buffFunctionBtn");
            Pause();
        }
        // Opening the buff functions may already have brought up the wanted screen, so it is
        // checked again.
        if (_game.Screen() != screen) {
            Press(screen == "screen_items" ? "activity_buff_functions/itemBtn" : "activity_buff_functions/petBtn");
        }
    } else {
        // Any other name leads to the main button, and the wait below fails if that is the wrong
        // screen.
        Press(screen == "screen_upgrades"   ? "activity_main_menu/upgradeBtn"
              : screen == "screen_dungeons" ? "activity_main_menu/dungeonBtn"
                                            : "activity_main_menu/mainBtn");
    }
    WaitForScreen(screen);
}

void Finger::CloseDialogs() {
    for (int moment = 0; moment < PATIENCE_MOMENTS; ++moment) {
        Pause();
        if (_game.Modals().empty()) {
            return;
        }
        // One dialog a round, from the top; the list is read afresh, as closing one may bring up
        // another.
        CloseDialog(_game.Modals().back());
    }
    throw Drive::Failure("the dialogs do not close");
}

void Finger::WaitForScreen(const std::string& screen) {
    WaitUntil([&] { return _game.Screen() == screen && !_game.IsInTransition(); }, screen);
}

void Finger::WaitUntil(const std::function<bool()>& condition, std::string_view awaited) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PATIENCE_FRAMES) {
            throw Drive::Failure(fmt::format("waited in vain for {}", awaited));
        }
        _game.RunFrames(1);
    }
}

void Finger::Pause() {
    _game.Wait(MOMENT);
    WaitUntil([this] { return !_game.IsInTransition(); }, "the end of a transition");
}

// Taps the first of these that is in reach. With none it does nothing, and the caller's next round
// tries again.
void Finger::CloseDialog(const std::string& dialog) {
    for (const char* button : {"closeBtn", "btnClose", "laterBtn", "noBtn"}) {
        if (const std::string path = dialog + "/" + button; _game.CanTap(path)) {
            _game.Tap(path);
            return;
        }
    }
}

}  // namespace Playthrough
