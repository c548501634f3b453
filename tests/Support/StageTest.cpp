#include "Support/StageTest.h"

namespace Testing {

void StageTest::Quit() {
    if (!stage) {
        return;
    }
    EXPECT_THAT(TakeLog(Engine::LogLevel::exception), ::testing::IsEmpty());
    options.Now = Engine::App().Time().UtcNow();

    // What escapes while the application closes only shows in its log file.
    const std::filesystem::path log = options.DataFolder / "game.log";
    const std::size_t known = data.Read(log).size();
    stage.reset();
    const std::string text = data.Read(log);
    EXPECT_THAT(text.substr(std::min(known, text.size())), ::testing::Not(::testing::HasSubstr(" exception: ")));
}

std::vector<std::string> StageTest::TakeLog(Engine::LogLevel level) {
    return Engine::App().Logs().Take(level);
}

}  // namespace Testing
