#include "Platform/SaveFiles.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Game.h"
#include "Scripts/Item/ItemService.h"
#include "Scripts/Item/PlayerItemCollection.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"
#include "drive/Driver.h"
#include "drive/Stage.h"
#include "monkey/LateSave.h"
#include "monkey/Tester.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

Platform::SaveFiles& Files() {
    return *Engine::App().FindInstance<Platform::SaveFiles>();
}

/// A save, with the frame that hands it over and the writer that commits it, taking turns with a bare write, fsync,
/// rename and sync of the folder of the same bytes, so that the disk treats both alike.
void SaveAgainstBareWrite(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "eleven-ages-save-benchmark";
    const std::string draft = folder / "bare.tmp";
    const std::string file = folder / "bare.json";
    {
        Drive::Stage stage({.DataFolder = folder});
        Game::Install(Engine::App(), {});
        auto& service = PlayerService::SettingService();
        service.SavePlayerCollection();
        stage.RunFrames(1);
        Files().WaitUntilIdle(10);
        const std::string bytes(file_size(folder / "player_setting.json"), ' ');
        const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);

        std::chrono::duration<double> saving{};
        std::chrono::duration<double> bare{};
        for (auto _ : state) {
            const auto start = Clock::now();
            service.SavePlayerCollection();
            stage.RunFrames(1);
            Files().WaitUntilIdle(10);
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

/// A late game on a disk whose every sync takes 40 ms: twenty-four upgrades bought one by one, a battle of seventy
/// seconds, and the cloud's game taken, in frames that give the disk no more than their own length. `longest_ms` is the
/// longest frame of logic, `lag_ms` the longest time from a change to the end of its commit.
void SavingOnASlowDisk(benchmark::State& state) {
    constexpr int UPGRADES = 24;
    constexpr int BATTLE_SECONDS = 70;
    const auto folder = std::filesystem::temp_directory_path() / "eleven-ages-slow-disk";
    for (auto _ : state) {
        remove_all(folder);
        const Drive::Options options{.DataFolder = folder, .Seed = 2};
        Monkey::MakeLateSave(options);
        Monkey::Tester tester(options);
        tester.Start();
        tester.ReturnToMainMenu();
        PlayerService::MoneyService().CheatSetMoney(Money::MoneyType::gold, {Resource::UnitType::ZZ, 888.88f});
        tester.Idle(1);
        Files().WaitUntilIdle(10);
        Files().Faults()->IsSlow = true;
        const Platform::SaveFiles::Statistics before = Files().Measured();

        tester.Game().IsPacedByRealTime = true;
        tester.Game().TakeLongestFrame();

        tester.Tap("upgradeBtn");
        tester.WaitUntil("the upgrades", [&] { return tester.Game().Find("screen_upgrades") != nullptr; });
        tester.Idle(1);
        for (int upgrade = 0; upgrade < UPGRADES; ++upgrade) {
            tester.Tap(upgrade % 2 ? "screen_upgrades/foodEnhanceBtn" : "screen_upgrades/towerEnhanceBtn");
            tester.Idle(0.2);
        }
        tester.ReturnToMainMenu();
        tester.Tap("fightBtn");
        for (int second = 0; second < BATTLE_SECONDS; ++second) {
            tester.TryTap("spawnCard1/claimBtn");
            tester.TryTap("petSpawnBtn");
            tester.Idle(1);
        }
        tester.ReturnToMainMenu();
        for (const char* button : {"settingBtn", "saveLoadBtn", "saveLoadOnlineBtn"}) {
            tester.Tap(button);
        }
        tester.WaitUntil("the conflict dialog", [&] { return tester.Game().Find("modal_data_conflict") != nullptr; });
        tester.Idle(1);
        tester.Tap("modal_data_conflict/selectCloudBtn");
        tester.WaitUntil("the confirmation", [&] { return tester.Game().Find("modal_confirm") != nullptr; });
        tester.Idle(1);
        tester.Tap("modal_confirm/yesBtn");
        tester.Idle(5);
        tester.ReturnToMainMenu();
        Files().WaitUntilIdle(30);

        const Platform::SaveFiles::Statistics after = Files().Measured();
        state.counters["longest_ms"] = tester.Game().TakeLongestFrame();
        state.counters["commits"] = after.Commits - before.Commits;
        state.counters["slowest_commit_ms"] = after.SlowestCommitMs;
        state.counters["lag_ms"] = after.LongestLagMs;
        tester.Quit();
    }
    remove_all(folder);
}
BENCHMARK(SavingOnASlowDisk)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The text of a collection of items that owns so many, in the device's form or the cloud's.
std::string ItemsText(int count, bool isCloud) {
    std::string text = isCloud ? R"({"_id": "ada", "item_owned": {)" : R"({"player_item": {"ItemOwned": {)";
    for (int id = 1; id <= count; ++id) {
        text += fmt::format(fmt::runtime(isCloud ? R"({}"{}": {{"id": {}, "number": 3, "level": 2}})"
                                                 : R"({}"{}": {{"Id": {}, "Number": 3, "Level": 2}})"),
                            id == 1 ? "" : ", ", id, id);
    }
    return text + (isCloud ? "}}" : "}}}");
}

/// A start, up to the main menu, of a game whose items file holds so many owned items; `start_ms` is its time.
void StartingWithManyItems(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "eleven-ages-many-items";
    for (auto _ : state) {
        remove_all(folder);
        create_directories(folder);
        std::ofstream(folder / "player_item.json") << ItemsText(static_cast<int>(state.range(0)), false);
        Monkey::Tester tester({.DataFolder = folder});
        const auto start = Clock::now();
        tester.Start();
        state.counters["start_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        state.counters["owned"] = static_cast<double>(PlayerService::ItemService().GetAllOwnedItems().size());
        tester.Quit();
    }
    remove_all(folder);
}
BENCHMARK(StartingWithManyItems)->Arg(0)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A cloud document of so many owned items read and converted, as "Save or load" does before it shows the choice.
void ReadingABigCloudDocument(benchmark::State& state) {
    const std::string body = ItemsText(static_cast<int>(state.range(0)), true);
    state.counters["megabytes"] = static_cast<double>(body.size()) / (1 << 20);
    for (auto _ : state) {
        Item::PlayerItemCollection items;
        items.Deserialize(Platform::ValueMap::FromJson(body), SaveLoad::Store::cloud);
        benchmark::DoNotOptimize(items.Owned.size());
    }
}
BENCHMARK(ReadingABigCloudDocument)->Arg(150000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
