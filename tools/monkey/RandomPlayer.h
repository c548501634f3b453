#pragma once

#include "Engine/Core/Random.h"
#include "monkey/Tester.h"

#include <map>
#include <optional>

namespace Monkey {

/// Plays by chance, faster and more carelessly than any person, while the network, the cloud and the clock misbehave.
/// The same options and the same save give the same play.
class RandomPlayer : public Tester {
public:
    explicit RandomPlayer(const Drive::Options& options) : Tester(options), _random(options.Seed) {}

    /// Starts the game, acts that many times, finds back to the main menu, and restarts to see that the save reads.
    void Play(int actions);

    /// Told of each action before it is done.
    std::function<void(const std::string&)> OnAction;

private:
    void Act();

    void TapControl();
    void TapAnywhere();
    void TapSeveralAtOnce();
    void TapRepeatedly();
    void Hold();
    void Drag();
    void TurnWheel();
    void Type();
    void Wait();
    void FightOn();
    void MoveClock();
    void SwitchFault();
    void EnterDeveloperMode();
    void Restart();
    void GoBack();

    /// A control within reach. Those that have been tapped least are likeliest.
    std::optional<std::string> PickControl();
    Engine::Vec2 PickPoint();
    /// Often too few frames for the game to have finished its answer.
    void Hesitate();
    void CheckNothingWasSetAside() const;
    void Announce(const std::string& action) const;

    bool OneIn(int cases) { return _random.Range(0, cases) == 0; }
    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return choices.begin()[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Engine::Random _random;
    std::map<std::string, int> _timesTapped;
};

}  // namespace Monkey
