#include "Support/PlayTest.h"

#include <cstdlib>

namespace Testing {

void PlayTest::Start() {
    game = &Launch<Drive::Driver>();
    WaitUntil([this] { return game->Screen() == "screen_main_menu"; });
    // The tutorials start a few frames after the menu.
    game->Wait(0.25);
}

void PlayTest::Tap(std::string_view path) {
    game->Tap(path);
    Settle();
}

void PlayTest::Settle() {
    WaitUntil([this] { return !game->IsInTransition(); });
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > seconds * 60) {
            throw Drive::Failure("Waited in vain: " + game->Execute("state"));
        }
        game->RunFrames(1);
    }
}

void PlayTest::Inspect(const std::string& name) {
    for (const auto& [path, text] : game->VisibleTexts()) {
        EXPECT_FALSE(text.starts_with('#')) << name << ": " << path << " shows " << text;
    }
    EXPECT_THAT(game->OverflowingTexts(), ::testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ELEVEN_AGES_SHOTS")) {
        game->Screenshot(std::filesystem::path{folder} / (name + ".png"));
    }
}

}  // namespace Testing
