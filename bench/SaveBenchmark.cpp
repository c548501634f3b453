#include "Scripts/Game.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "drive/Stage.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace {

/// A save, with the frame that writes it, taking turns with a bare write, fsync, rename and sync of the folder of the
/// same bytes, so that the disk treats both alike.
void SaveAgainstBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto folder = std::filesystem::temp_directory_path() / "eleven-ages-save-benchmark";
    const std::string draft = folder / "bare.tmp";
    const std::string file = folder / "bare.json";
    {
        Drive::Stage stage({.DataFolder = folder});
        Game::Install(Engine::App(), {});
        auto& service = PlayerService::SettingService();
        service.SavePlayerCollection();
        stage.RunFrames(1);
        const std::string bytes(file_size(folder / "player_setting.json"), ' ');
        const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);

        std::chrono::duration<double> saving{};
        std::chrono::duration<double> bare{};
        for (auto _ : state) {
            const auto start = Clock::now();
            service.SavePlayerCollection();
            stage.RunFrames(1);
            const auto saved = Clock::now();
            const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(write(descriptor, bytes.data(), bytes.size()));
            fsync(descriptor);
            close(descriptor);
            rename(draft.c_str(), file.c_str());
            fsync(folderDescriptor);
            saving += saved - start;
            bare += Clock::now() - saved;
        }
        state.counters["save"] = {saving.count(), benchmark::Counter::kAvgIterations};
        state.counters["ratio"] = saving / bare;
        close(folderDescriptor);
    }
    remove_all(folder);
}
BENCHMARK(SaveAgainstBareWrite)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
