#include "../tests/Support/Battlefield.h"
#include "Allocations.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Game.h"
#include "drive/Stage.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using Character::CharacterType;
using Engine::App;

/// Keeps a side at strength with soldiers of all three kinds, who enter at their tower as in any battle.
void Reinforce(Testing::Battlefield& field, CharacterType side, int ageId, std::size_t strength) {
    const bool isAlly = side == CharacterType::ally;
    auto& random = App().Random();
    while ((isAlly ? field.aliveAllies : field.aliveEnemies).size() < strength) {
        field.Send(ageId * 100 + random.Range(1, 4), side, {isAlly ? -14.5f : 14.5f, random.Range(-7.0f, -1.0f)});
    }
}

/// A frame of a battle that holds so many living soldiers, from the hooks to the finished draw list. The fallen, the
/// missiles and the spawning of replacements come on top.
void Battle(benchmark::State& state) {
    constexpr int AGE = 104;
    const auto folder = std::filesystem::temp_directory_path() / ("battle-benchmark-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    {
        Drive::Stage stage({.DataFolder = folder});
        Game::Install(App(), {});
        auto& field = App().Scene().Create("battle").AddComponent<Testing::Battlefield>();
        GameplayHelper::SpawnBackground(AGE, {});
        GameplayHelper::SpawnTower(AGE, {-14.5f, -4})->Initialize(CharacterType::ally);
        GameplayHelper::SpawnTower(AGE, {14.5f, -4})->Initialize(CharacterType::enemy);

        const auto frame = [&] {
            Reinforce(field, CharacterType::ally, AGE, state.range(0) / 2);
            Reinforce(field, CharacterType::enemy, AGE, state.range(0) / 2);
            stage.RunFrames(1);
            return App().Renderer().Draw(0.5f).Batches.size();
        };
        for (int warmUp = 0; warmUp < 20 * 60; ++warmUp) {
            frame();
        }

        std::size_t drawCalls = 0;
        const std::size_t before = AllocationCount();
        for (auto _ : state) {
            drawCalls = std::max(drawCalls, frame());
        }
        const auto allocations = static_cast<double>(AllocationCount() - before);
        state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
        state.counters["draw_calls"] = static_cast<double>(drawCalls);
        state.counters["per_unit"] = {static_cast<double>(state.range(0)),
                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Battle)->Arg(50)->Arg(200)->Arg(400)->Iterations(30 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
