#pragma once

#include "Support/StageTest.h"
#include "drive/Driver.h"

#include <functional>
#include <map>
#include <set>

namespace Testing {

/// A test that plays the whole game by taps.
class PlayTest : public StageTest {
protected:
    /// Starts the game and waits for the main menu. Calling it again is a restart on the same data folder.
    void Start();

    /// Taps, then waits until no view is in transition.
    void Tap(std::string_view path);
    void Settle();
    /// Runs frames until the condition holds; throws when that takes longer than `seconds`.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 10);
    bool Shows(std::string_view path) const { return stage->Find(path) != nullptr; }

    /// Fails on a missing text or one that does not fit. With ELEVEN_AGES_SHOTS set to a folder, it also leaves a
    /// screenshot of that name there.
    void Inspect(const std::string& name);

    /// The texts that a tutorial hand hides at some moment of its swing, those of the control that it points at
    /// included: texts on top where they stand, that a touch reaches. It runs the frames of one swing.
    std::set<std::string> TextsUnderHand(const Engine::SceneObject& hand);

    Drive::Driver* game = nullptr;

private:
    /// One swing of the glove lasts 0.8 s, and is looked at every few frames.
    static constexpr int SWING_FRAMES = 48;
    static constexpr int SAMPLE_FRAMES = 4;

    /// Where a toast or a hand stands, and for how many frames it has stood there.
    struct Standing {
        Engine::Vec2 Place;
        int Frames;
    };

    /// These fail the test when a toast stands over a text or a tower's health bar, or a hand hides a text or rests
    /// its finger off the control that it points at. They run after every frame.
    void WatchToasts();
    void WatchHands();
    /// With ELEVEN_AGES_SHOTS set, leaves a screenshot of what the watch looks at.
    void Snap(std::string_view what);

    std::map<const Engine::SceneObject*, Standing> _toasts;
    std::map<const Engine::SceneObject*, Standing> _hands;
    /// Each fault is reported once.
    std::set<std::string> _faults;
    int _shots = 0;
};

}  // namespace Testing
