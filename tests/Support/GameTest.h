#pragma once

#include "Scripts/Game.h"
#include "Support/StageTest.h"

namespace Testing {

/// A test of the game's rules: the platform and all components are there, but no scene is loaded.
class GameTest : public StageTest {
protected:
    /// Calling it again is a restart on the same data folder.
    void Boot() {
        StageTest::Boot();
        Game::Install(Engine::App(), options.CloudFile);
    }
};

}  // namespace Testing
