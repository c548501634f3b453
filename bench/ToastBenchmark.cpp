#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Resource/ResourceItem.h"
#include "drive/Driver.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// The frame in which a reward toast rises over the main menu: with the middle clear, and with the booster dialog open,
/// which with the texts that it dims leaves no clear stand anywhere, so that the toast tries every place there is.
void RaisingAToast(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "eleven-ages-toast-benchmark";
    remove_all(folder);
    {
        Drive::Driver game({.DataFolder = folder});
        game.Wait(5);
        if (state.range(0) != 0) {
            UIService::OpenModal(UI::ModalType::modal_booster);
        }
        game.Wait(1);
        for (auto _ : state) {
            UIService::ShowReward({Resource::ResourceType::money, 1, 150});
            game.RunFrames(1);
            state.PauseTiming();
            // Past the wait between two toasts.
            game.Wait(3);
            state.ResumeTiming();
        }
    }
    remove_all(folder);
}
BENCHMARK(RaisingAToast)->ArgName("dialog")->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
