#include "Engine/Render/Renderer.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Gameplay/GameplayController.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Orvane/Service/UIService.h"
#include "Scripts/Pet/PetService.h"
#include "Scripts/Player/PlayerService.h"
#include "drive/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using UI::ScreenType;

/// A fresh game at its main menu, which remembers its longest frame and, apart from that, its longest draw list.
class TimedGame {
public:
    TimedGame() : _game(std::make_unique<Drive::Driver>(Drive::Options{.DataFolder = _folder})) { _game->Wait(3); }
    ~TimedGame() {
        _game.reset();
        remove_all(_folder);
    }

    Drive::Driver* operator->() { return _game.get(); }

    /// `action` counts as a part of the frame, as a tap's handler would.
    void Frame(const std::function<void()>& action = [] {}) {
        Measure(_longestFrame, [&] {
            action();
            _game->RunFrames(1);
        });
        Measure(_longestDrawing, [] {
            Engine::App().Renderer().Draw(0.5f);
            Engine::App().Renderer().Pages().TakeUploads();
        });
    }

    double LongestFrame() const { return _longestFrame; }
    void Forget() { _longestFrame = _longestDrawing = 0; }

    void Report(benchmark::State& state) const {
        state.counters["longest_frame_ms"] = _longestFrame;
        state.counters["longest_drawing_ms"] = _longestDrawing;
    }

private:
    template <class Work>
    static void Measure(double& longest, Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    std::filesystem::path _folder = std::filesystem::temp_directory_path() / "eleven-ages-frame-benchmark";
    std::unique_ptr<Drive::Driver> _game;
    double _longestFrame = 0;
    double _longestDrawing = 0;
};

void OpenCampaign() {
    Singleton::Of<Gameplay::GameplayController>().OpenGameplayMode(Gameplay::GameplayMode::campaign).Forget();
}

/// The first opening of a screen, with every item and pet owned.
void OpeningAScreen(benchmark::State& state) {
    const auto screen = static_cast<ScreenType>(state.range(0));
    state.SetLabel(Engine::EnumName(screen));
    for (auto _ : state) {
        TimedGame game;
        for (int id = 1; id <= 28; ++id) {
            PlayerService::ItemService().OnEarnItem(id, 1);
            PlayerService::PetService().OnEarnPet((id + 1) / 2, 1);
        }
        // Nothing has been drawn yet, so the first frame rasterises nothing ahead: that is drawing.
        game.Frame(
            [screen] { screen == ScreenType::screen_campaign ? OpenCampaign() : UIService::OpenScreen(screen); });
        for (int frame = 0; frame < 30; ++frame) {
            game.Frame();
        }
        game.Report(state);
    }
}
BENCHMARK(OpeningAScreen)
    ->Arg(static_cast<int>(ScreenType::screen_campaign))
    ->DenseRange(static_cast<int>(ScreenType::screen_upgrades), static_cast<int>(ScreenType::screen_shop))
    ->Arg(static_cast<int>(ScreenType::screen_pets))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A minute of a crowded campaign battle with its screen, from the moment that it has opened.
void FightingABattle(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game;
        PlayerService::CampaignService().OnCheatAllyAge(static_cast<int>(state.range(0)));
        PlayerService::CampaignService().OnCheatEnemyAge(static_cast<int>(state.range(0)));
        game.Frame();
        game.Frame(OpenCampaign);
        for (int frame = 0; frame < 3600 && game->Modals().empty(); ++frame) {
            game.Frame([frame] {
                if (frame % 120 == 10) {
                    MessageExtension::Pub(MessagePubSub::MessageId::ally_call_spawn_character, 1 + frame / 120 % 3);
                }
            });
            if (frame == 5) {
                state.counters["opening_ms"] = game.LongestFrame();
                game.Forget();
            }
        }
        game.Report(state);
    }
}
BENCHMARK(FightingABattle)->Arg(1)->Arg(9)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
