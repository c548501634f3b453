/*
 * Drives the game with a seeded stream of careless actions. Play lets Act choose them by weight
 * and has the game checked after each one. The actions find their targets with PickControl or
 * PickPoint, tell Announce what is coming, and then reach the game through the driver or as raw
 * input. Every draw here comes from _random, so the order of draws is part of the replay: one
 * more, one fewer or two swapped change all that follows for the same seed.
 */
#include "monkey/RandomPlayer.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/Input.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/Player/PlayerService.h"
#include "drive/ObjectPath.h"

#include <fmt/format.h>

namespace Monkey {
namespace {

using Engine::App;
using Engine::Vec2;

/// Small, because only the making of the picture matters.
constexpr float PIXELS_PER_UNIT = 0.05f;

/// Changes when a tower, or the first of a dungeon's enemies, falls.
std::pair<int, int> FirstOnEachSide() {
    // An empty side counts as 0, and so do both sides when there is no battle.
    const auto first = [](const auto& side) { return side.empty() ? 0 : side.begin()->first; };
    const auto& battle = Gameplay::ManagerModeBase::instance();
    return battle ? std::pair{first(battle->aliveAllies), first(battle->aliveEnemies)} : std::pair{0, 0};
}

}  // namespace

void RandomPlayer::Play(int actions) {
    Start();
    for (int action = 0; action < actions; ++action) {
        Act();
        if (OneIn(100)) {
            // Complete, as a screenshot is: a frame drawn against the clock would make every later view wait for art
            // that the workers finish in their own time, and the run could not be replayed.
            App().Renderer().DrawComplete(PIXELS_PER_UNIT);
        }
        Check();
    }
    GoBack();
    // SetAside reads the log of the game that is running, so it is asked before the restart and
    // again after it.
    CheckNothingWasSetAside();
    Start();
    CheckNothingWasSetAside();
    Quit();
}

void RandomPlayer::Act() {
    struct Choice {
        int Weight;
        void (RandomPlayer::*Action)();
    };
    static constexpr Choice CHOICES[] = {
        {520, &RandomPlayer::TapControl},   {70, &RandomPlayer::TapAnywhere}, {110, &RandomPlayer::TapSeveralAtOnce},
        {60, &RandomPlayer::TapRepeatedly}, {30, &RandomPlayer::Hold},        {30, &RandomPlayer::Drag},
        {10, &RandomPlayer::TurnWheel},     {30, &RandomPlayer::Type},        {60, &RandomPlayer::Wait},
        {40, &RandomPlayer::FightOn},       {12, &RandomPlayer::MoveClock},   {15, &RandomPlayer::SwitchFault},
        {3, &RandomPlayer::Restart},        {10, &RandomPlayer::GoBack},      {1, &RandomPlayer::EnterDeveloperMode},
    };
    int total = 0;
    for (const Choice& choice : CHOICES) {
        total += choice.Weight;
    }
    // The draw lies below the sum of the weights, so one choice is always hit. A draw of 519
    // becomes -1 at the first weight, 520, and taps a control; 520 becomes 0 there, then -70, and
    // taps anywhere.
    int draw = _random.Range(0, total);
    for (const auto& [weight, action] : CHOICES) {
        draw -= weight;
        if (draw < 0) {
            return (this->*action)();
        }
    }
}

void RandomPlayer::TapControl() {
    const auto path = PickControl();
    // With nothing in reach, as during a transition, time has to pass before anything else can be
    // done.
    if (!path) {
        return Wait();
    }
    Announce("tap " + *path);
    Game().Tap(*path);
    Hesitate();
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = PickPoint();
    Announce(fmt::format("touch {:.0f} {:.0f}", point.x, point.y));
    Game().Touch(point);
    Hesitate();
}

void RandomPlayer::TapSeveralAtOnce() {
    std::vector<Vec2> points;
    std::string action = "tap at once";
    for (int count = _random.Range(2, 5); count > 0; --count) {
        const auto path = PickControl();
        // All points are fixed before the first press. Later taps then land where a control was,
        // even if the first tap has closed its view.
        points.push_back(path ? Game().Require(*path).WorldRect().Center() : PickPoint());
        action += " " + path.value_or("anywhere");
    }
    const int framesBetween = OneOf({0, 0, 1, 2});
    Announce(fmt::format("{}, {} frames apart", action, framesBetween));
    for (const Vec2 point : points) {
        App().Input().PointerDown(point);
        App().Input().PointerUp(point);
        Game().RunFrames(framesBetween);
    }
    // With 0 frames between them, all the taps are sent before the game runs again, and this frame
    // is the first to meet them.
    Game().RunFrames(1);
    Hesitate();
}

void RandomPlayer::TapRepeatedly() {
    const auto path = PickControl();
    // The point stays the same for all the taps, even when the first of them moves or removes the
    // control.
    const Vec2 point = path ? Game().Require(*path).WorldRect().Center() : PickPoint();
    const int framesBetween = OneOf({0, 1, 3, 8});
    Announce(fmt::format("tap repeatedly {}, {} frames apart", path.value_or("anywhere"), framesBetween));
    for (int count = _random.Range(2, 6); count > 0; --count) {
        App().Input().PointerDown(point);
        App().Input().PointerUp(point);
        Game().RunFrames(framesBetween);
    }
    Game().RunFrames(1);
}

void RandomPlayer::Hold() {
    const auto path = PickControl();
    if (!path) {
        return Wait();
    }
    const double seconds = OneOf({0.1, 0.6, 1.5});
    Announce(fmt::format("hold {} {}", *path, seconds));
    Game().Hold(*path, seconds);
}

void RandomPlayer::Drag() {
    const auto path = PickControl();
    const Vec2 from = path ? Game().Require(*path).WorldRect().Center() : PickPoint();
    // The factors 3 and -1 lead off the canvas, whose points begin at 0: (200, 500) turned round
    // is (-200, -500).
    const Vec2 to = PickPoint() * OneOf({1.0f, 1.0f, 3.0f, -1.0f});
    Announce(fmt::format("drag {} to {:.0f} {:.0f}", path.value_or("anywhere"), to.x, to.y));
    App().Input().PointerDown(from);
    // A drag from x = 100 to x = 300 passes 120, 200 and 300, with a frame after each move.
    for (const float part : {0.1f, 0.5f, 1.0f}) {
        App().Input().PointerMove(glm::mix(from, to, part));
        Game().RunFrames(1);
    }
    // In one case of three the release comes at the start of the drag, although the last move was
    // at its end.
    App().Input().PointerUp(OneIn(3) ? from : to);
    Game().RunFrames(1);
}

void RandomPlayer::TurnWheel() {
    Announce("turn the wheel");
    const Vec2 point = PickPoint();
    App().Input().Wheel(point, _random.Range(-20.0f, 20.0f));
    Game().RunFrames(1);
}

void RandomPlayer::Type() {
    const std::string text =
        OneOf<std::string>({"ada", "bob", "1", "3", "11", "90", "-1", "2147483647", "", " ", "{0} {", "<color=red>",
                            "'; -- \"../", "\xc3\xa9\xf0\x9f\x90\x92", "\xff\xc3", std::string(300, 'w')});
    // Printed escaped and cut to 20 bytes, so that broken characters or 300 letters do not spoil
    // the line.
    Announce(fmt::format("type {:?}", text.substr(0, 20)));
    for (const auto* input : App().Scene().FindAllByType<Engine::TextInput>()) {
        if (const std::string path = Drive::PathOf(input->Node()); Game().CanTap(path)) {
            return Game().Type(path, text);
        }
    }
    // Without a field in reach the text goes in as bare input. It is on the clipboard too, so that
    // the paste key has something to bring.
    Game().ClipboardText = text;
    App().Input().Type(text);
    App().Input().Press(OneOf({Engine::Key::backspace, Engine::Key::enter, Engine::Key::paste}));
    Game().RunFrames(1);
}

void RandomPlayer::Wait() {
    // An ad is worth sitting through.
    const double seconds = Game().Find("rewarded_ad") ? 5.5 : OneOf({0.2, 0.5, 1.0, 2.5});
    Announce(fmt::format("wait {}", seconds));
    Game().Wait(0.1);
    // The rest goes by in steps of 0.1 seconds: a wait of 2.5 seconds ends with 24 of them.
    Idle(seconds - 0.1);
}

void RandomPlayer::FightOn() {
    const auto before = FirstOnEachSide();
    // Without allies, with the clock stopped or under a dialog the battle cannot go on, and the
    // loop below would gain nothing.
    if (before.first == 0 || App().Time().TimeScale <= 0 || !Game().Modals().empty()) {
        return Wait();
    }
    // Stopping as a tower falls leaves the next actions to meet the end of the battle.
    const bool sendsSoldiers = !OneIn(4);
    Announce(sendsSoldiers ? "fight on" : "watch the battle");
    // Ends after 90 rounds at the latest, or earlier when the first on either side changes or a
    // dialog opens.
    for (int second = 0; second < 90 && FirstOnEachSide() == before && Game().Modals().empty(); ++second) {
        if (sendsSoldiers) {
            TryTap(fmt::format("spawnCard{}/claimBtn", _random.Range(1, 4)));
        }
        Idle(1);
    }
}

void RandomPlayer::MoveClock() {
    using namespace std::chrono;
    const Engine::DateTime now = App().Time().UtcNow();
    // At 23:00 UTC this is 3600. One less stops the clock a second before the day changes, so that
    // the next actions meet the change itself.
    const double untilMidnight = duration<double>(floor<days>(now) + days{1} - now).count();
    constexpr double DAY = 86400;
    const double seconds = OneOf({untilMidnight - 1, untilMidnight, untilMidnight, 3600.0, 40 * DAY, -DAY, -90.0});
    Announce(fmt::format("skip {:.0f}", seconds));
    Game().Skip(seconds);
}

void RandomPlayer::SwitchFault() {
    // The repeats are weights: of nine commands one cuts the network and three bring it back, so
    // the faults come and go instead of piling up.
    const std::string command = OneOf({"network off", "network on", "network on", "network on", "fail cloud-read",
                                       "fail cloud-write", "fail none", "fail none", "fail none"});
    Announce(command);
    Game().Execute(command);
}

void RandomPlayer::EnterDeveloperMode() {
    GoBack();
    Announce("enter the developer mode");
    // This action can be drawn more than once in a run, so the status is changed only while the
    // mode is off.
    if (!PlayerService::IsCheating()) {
        PlayerService::ChangeCheatStatus();
    }
}

void RandomPlayer::Restart() {
    Announce("restart");
    CheckNothingWasSetAside();
    // Launch does not wait for the main menu as Start does. With no idling below, the next action
    // meets a game that is still starting.
    Launch();
    if (OneIn(4)) {
        SwitchFault();
    }
    Idle(OneOf({0.0, 1.0, 2.0, 4.0, 4.0}));
}

void RandomPlayer::GoBack() {
    Announce("go back to the main menu");
    ReturnToMainMenu();
}

std::optional<std::string> RandomPlayer::PickControl() {
    std::vector<Engine::Control*> controls = App().Scene().FindAllByType<Engine::Control>();
    std::optional<std::string> picked;
    // Draws without repeats: the chosen control is swapped to the end, and the loop's own step
    // drops it, also after `continue`. Up to three that can be tapped compete, and the least
    // tapped wins: of counts 4, 0 and 2, the second. On a tie the first drawn stays.
    for (int wanted = _random.Range(1, 4); wanted > 0 && !controls.empty(); controls.pop_back()) {
        std::swap(controls[_random.Range(0, static_cast<int>(controls.size()))], controls.back());
        if (!Drive::Stage::CanTap(controls.back()->Node())) {
            continue;
        }
        --wanted;
        const std::string path = Drive::PathOf(controls.back()->Node());
        // The actions go by path, so the path has to be reachable as well as the node. A path not
        // seen before counts as 0.
        if (Game().CanTap(path) && (!picked || _timesTapped[path] < _timesTapped[*picked])) {
            picked = path;
        }
    }
    if (picked) {
        ++_timesTapped[*picked];
    }
    return picked;
}

Vec2 RandomPlayer::PickPoint() {
    // Braces fix the order of the draws, x before y. As arguments of a function they could come
    // either way round, and the replay with them.
    return {_random.Range(0.0f, Engine::CANVAS_SIZE.x), _random.Range(0.0f, Engine::CANVAS_SIZE.y)};
}

void RandomPlayer::Hesitate() {
    if (OneIn(2)) {
        Game().RunFrames(OneOf({0, 0, 1, 2, 5, 12}));
    } else {
        // Even this longer pause is shorter than the half second Tester allows for a transition.
        Idle(0.4);
    }
}

void RandomPlayer::CheckNothingWasSetAside() const {
    if (const auto lines = SetAside(); !lines.empty()) {
        throw Fault("the game cannot read its own save: " + lines.front());
    }
}

void RandomPlayer::Announce(const std::string& action) const {
    // OnAction is optional, and calling an empty std::function would throw.
    if (OnAction) {
        OnAction(action);
    }
}

}  // namespace Monkey
