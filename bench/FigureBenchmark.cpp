/*
 * Measures the time, allocations and draw calls of frames full of looping skeleton animations: it
 * fills a scene with figures, lets it warm up, then runs one stage frame and one draw per
 * iteration.
 */
#include "Allocations.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "drive/Stage.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace Engine;

/// A frame of running figures of six kinds, from the hooks to the finished draw list.
void AnimatedFigures(benchmark::State& state) {
    Drive::Stage stage({});
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = App().Scene().Create("figure");
        object.Position = {App().Random().Range(-14.0f, 14.0f), App().Random().Range(-20.0f, 20.0f)};
        // Figures further down get a higher order: y = -2 gives 2000.
        object.AddComponent<SortingGroup>().Order = static_cast<int>(object.Position.y * -1000);
        auto& figure = object.AddComponent<SkeletonAnimation>();
        // Two and three share no factor, so six figures in a row cover all six kinds; i = 4 gives
        // 10102.
        figure.SetData(App().Assets().Load<SkeletonData>(
            fmt::format("character_spine_10{}0{}_SkeletonData", 1 + i % 2, 1 + i % 3)));
        // The skin changes after every second figure, so that each kind appears in both: i = 0 is
        // an ally, i = 6 the same kind as an enemy.
        figure.SetSkin(i % 4 < 2 ? "ally" : "enemy");
        figure.State().SetAnimation(0, "run", true)->Time = App().Random().Range(0.0f, 1.0f);
    }
    const auto frame = [&] {
        stage.RunFrames(1);
        return App().Renderer().Draw(0.5f).Batches.size();
    };
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        frame();
    }

    std::size_t drawCalls = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state) {
        drawCalls = frame();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    // The inverted rate is the time per figure: 200 figures in a frame of 1 ms give 5
    // microseconds.
    state.counters["per_figure"] = {static_cast<double>(state.range(0)),
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(AnimatedFigures)->Arg(200)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace
