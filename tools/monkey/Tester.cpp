/*
 * Wraps a driven game with patience and checks: what is not yet there is waited for in game time,
 * and an escaped exception, an unsound balance, an odd text or a wait in vain becomes a Fault that
 * carries the state of the game. Launch replaces the running game and carries clock and seed on in
 * _options, so that several runs on one data folder form one history. ReturnToMainMenu is the
 * common ground from which Tour begins its routes. Apart from Launch, Start and Quit, the methods
 * need a running game.
 */
#include "monkey/Tester.h"

#include "Engine/Core/LogBook.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <fstream>

namespace Monkey {
namespace {

using Engine::App;
using Gameplay::GameplayMode;

constexpr float LONGEST_FRAME = 0.1f;
// At LONGEST_FRAME each, these are 20 seconds of game time.
constexpr int PATIENCE_FRAMES = 200;
constexpr int MOST_STEPS_BACK = 100;
/// Longer than any view takes to come or go.
constexpr double TRANSITION_SECONDS = 0.5;
constexpr Engine::Vec2 BACKDROP{8, 1000};

GameplayMode Mode() {
    return Singleton::Of<Gameplay::GameplayController>().CurrentMode();
}

}  // namespace

void Tester::Launch() {
    // The old game has to be gone first: the assignment alone would build the second while the
    // first still lives.
    Quit();
    _game = std::make_unique<Drive::Driver>(_options);
}

void Tester::Start() {
    Launch();
    WaitUntil("the main menu", [this] { return _game->Screen() == "screen_main_menu"; });
    // Tutorials and notices follow the menu by a few frames.
    _game->Wait(0.25);
}

void Tester::Quit() {
    if (!_game) {
        return;
    }
    Check();
    // The next run goes on from this time, so skipped days are not taken back. The seed moves on
    // as well, 7, then 8, then 9, so that runs differ and yet all follow from the first seed.
    _options.Now = App().Time().UtcNow();
    ++_options.Seed;

    // What escapes while the game closes only shows in its log file.
    const std::filesystem::path log = _options.DataFolder / "game.log";
    // Removed first, so that what it holds afterwards was written during the closing. If no file
    // is written, there are no lines and no fault.
    std::filesystem::remove(log);
    _game.reset();
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" exception: ") != std::string::npos) {
            throw Fault("while the game closed: " + line);
        }
    }
}

void Tester::Check() {
    if (const auto& escaped = App().Logs().Messages(Engine::LogLevel::exception); !escaped.empty()) {
        Fail("an exception escaped: " + escaped.front());
    }
    if (_game->Screen().empty()) {
        // Asking for a balance would make the services before the game does.
        return;
    }
    for (const auto type : Engine::EnumValues<Money::MoneyType>()) {
        for (const Resource::Unit& unit : PlayerService::MoneyService().GetMoney(type).ToUnits()) {
            // NaN is not less than 0, so only isfinite catches it.
            if (unit.UnitValue < 0 || !std::isfinite(unit.UnitValue)) {
                Fail(fmt::format("the balance of {} has the digit {}", Engine::EnumName(type), unit.UnitValue));
            }
        }
    }
}

std::vector<std::string> Tester::SetAside() const {
    std::vector<std::string> lines = App().Logs().Messages(Engine::LogLevel::error);
    // Relies on the exact prefix of the message the game logs. If that wording changes, every
    // damaged save would seem to be accepted.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[LOAD FROM DEVICE]"); });
    return lines;
}

bool Tester::Reads(std::string_view text) const {
    // The whole text has to match, not a part of it.
    return std::ranges::any_of(_game->VisibleTexts(), [&](const auto& shown) { return shown.second == text; });
}

void Tester::Tap(std::string_view path) {
    // The condition does the tapping itself. It holds as soon as a tap has gone through, which
    // ends the wait, so there is just one tap.
    WaitUntil(path, [&] { return !_game->IsInTransition() && TryTap(path); });
}

bool Tester::TryTap(std::string_view path) {
    const bool reachable = _game->CanTap(path);
    if (reachable) {
        _game->Tap(path);
    }
    return reachable;
}

void Tester::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    // Tested before any time passes, so a condition that already holds costs no frame.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == PATIENCE_FRAMES) {
            Fail(fmt::format("waited in vain for {}", what));
        }
        Idle(LONGEST_FRAME);
        Check();
    }
}

void Tester::Idle(double seconds) {
    // Rounds to whole frames: 1 second gives 10, and less than half a frame, such as 0.04, gives
    // none.
    for (long frame = std::lround(seconds / LONGEST_FRAME); frame > 0; --frame) {
        _game->Skip(LONGEST_FRAME);
        _game->Step(LONGEST_FRAME);
    }
}

void Tester::ReturnToMainMenu() {
    for (int step = 0; step < MOST_STEPS_BACK; ++step) {
        // Lets open transitions come to rest first, or a view on its way out would be taken for
        // one that still has to be closed.
        Idle(TRANSITION_SECONDS);
        Check();
        CheckTexts();
        if (!IsAtMainMenu()) {
            StepBack();
            continue;
        }
        // The menu's next popup comes some frames after the last has closed.
        _game->Wait(0.15);
        if (IsAtMainMenu()) {
            return;
        }
    }
    Fail("there is no way back to the main menu");
}

bool Tester::IsAtMainMenu() {
    // A developer may stop the clock anywhere.
    const bool clockRuns = App().Time().TimeScale > 0 || PlayerService::IsCheating();
    // Both buttons have to be reachable, one in the screen and one in the activity, so a view that
    // covers either of them counts as not being there.
    return Mode() == GameplayMode::none && clockRuns && _game->Modals().empty() && !_game->IsInTransition() &&
           _game->CanTap("screen_main_menu/fightBtn") && _game->CanTap("activity_main_menu/settingBtn");
}

void Tester::StepBack() {
    // Several views may be open, and only the buttons of the top one can be reached.
    const std::vector<std::string> controls = _game->Controls();
    // The order is one of preference: a button that cancels goes before one that closes or quits.
    // Only the first control with a given name is tried, then the next name has its turn.
    for (const std::string_view name :
         {"/cancelBtn", "/laterBtn", "/noBtn", "/closeBtn", "/quitBtn", "/pauseBtn", "/mainBtn"}) {
        const auto way = std::ranges::find_if(
            controls, [name](const std::string& path) { return path.find(name) != std::string::npos; });
        if (way != controls.end() && TryTap(*way)) {
            return;
        }
    }
    // No known button could be tapped. A dialog may close at a touch beside it; otherwise the
    // first control is tried, and ReturnToMainMenu looks again.
    if (controls.empty() || !_game->Modals().empty()) {
        _game->Touch(BACKDROP);
    } else {
        TryTap(controls.front());
    }
}

void Tester::Tour() {
    for (const auto& route : std::vector<std::vector<std::string_view>>{
             {"settingBtn", "saveLoadBtn"},
             {"mainQuestBar"},
             {"dailyQuestBtn"},
             {"screen_main_menu/boosterBtn"},
             {"upgradeBtn"},
             {"shopBtn"},
             {"buffFunctionBtn", "itemBtn", "screen_items/infoBtn"},
             {"buffFunctionBtn", "petBtn", "screen_pets/infoBtn"},
             {"fightBtn"},
             {"dungeonBtn", "gemDungeon/enterBtn", "modal_dungeon_select_level/enterBtn"},
             {"dungeonBtn", "bossDungeon/enterBtn", "modal_dungeon_select_level/enterBtn"},
         }) {
        ReturnToMainMenu();
        Visit(route);
        // Some routes end in a battle. It is left by the next ReturnToMainMenu, which is why one
        // more follows the loop.
        if (Mode() > GameplayMode::none) {
            Fight();
        }
    }
    ReturnToMainMenu();
}

void Tester::Visit(const std::vector<std::string_view>& route) {
    for (const std::string_view path : route) {
        // A button out of reach ends the route without a fault, as a feature need not be open in
        // every save.
        if (!TryTap(path)) {
            return;
        }
        Idle(TRANSITION_SECONDS);
        CheckTexts();
    }
}

void Tester::Fight() {
    constexpr int SECONDS = 8;
    for (int second = 0; second < SECONDS; ++second) {
        TryTap("spawnCard1/claimBtn");
        TryTap("petSpawnBtn");
        Idle(1);
    }
}

void Tester::CheckTexts() {
    for (const auto& [path, text] : _game->VisibleTexts()) {
        // "#title" fails, while "#1" and a lone "#" pass. The cast is needed because islower is
        // undefined for negative characters.
        if (text.size() > 1 && text[0] == '#' && std::islower(static_cast<unsigned char>(text[1]))) {
            Fail(fmt::format("{} shows {}", path, text));
        }
    }
}

void Tester::Fail(std::string_view problem) {
    // Always throws, so the callers need no return after it.
    throw Fault(fmt::format("{}\n  mode {}, time scale {}, screen {}, dialogs {}, activities {}\n  controls {}",
                            problem, Engine::EnumName(Mode()), App().Time().TimeScale, _game->Screen(), _game->Modals(),
                            _game->Activities(), _game->Controls()));
}

}  // namespace Monkey
