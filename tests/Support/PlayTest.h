#pragma once

#include "Support/StageTest.h"
#include "drive/Driver.h"

#include <functional>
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

    /// The texts of other controls that a tutorial hand hides at some moment of its swing: texts that a touch reaches,
    /// on controls other than the one under the finger tip. It runs the frames of one swing.
    std::set<std::string> TextsUnderHand(const Engine::SceneObject& hand);

    Drive::Driver* game = nullptr;
};

}  // namespace Testing
