#pragma once

#include "Engine/Core/LogBook.h"
#include "Support/TempFolder.h"
#include "drive/Stage.h"

#include <gmock/gmock.h>

#include <memory>

namespace Testing {

/// A test with an application of its own, a data folder, and a folder of assets that replace the game's by key. An
/// exception that escapes into the log fails the test unless the test takes it out.
class StageTest : public ::testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts a bare application, closing the one that runs. Write the assets first.
    void Boot() { Launch<Drive::Stage>(); }
    /// Closes the application in order; the wall clock stays where it was for the next one.
    void Quit();

    /// The messages of one level that were logged since they were last taken.
    static std::vector<std::string> TakeLog(Engine::LogLevel level);

    template <class Kind>
    Kind& Launch() {
        Quit();
        stage = std::make_unique<Kind>(options);
        return static_cast<Kind&>(*stage);
    }

    TempFolder assets;
    TempFolder data;
    Drive::Options options{.DataFolder = data.Path(), .ExtraAssetFolders = {assets.Path()}};
    std::unique_ptr<Drive::Stage> stage;
};

}  // namespace Testing
