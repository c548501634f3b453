/*
 * Kills the game at random moments around the commit of a tap and checks that the player's
 * collections are left wholly in the old state or wholly in the new. Prepare makes one starting
 * save. An undisturbed run of Act then notes the collections before and after the tap, and each
 * further run starts from a copy of the same save with the same seed, so its files can be compared
 * with those notes byte for byte. The game runs in a child process, which tells its parent through
 * an empty sign file that the time to kill has begun.
 */
#include "monkey/ActionKill.h"

#include "Engine/Core/Random.h"
#include "Platform/SaveFiles.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Money/MoneyService.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadService.h"
#include "common/Singleton.h"
#include "monkey/Child.h"
#include "monkey/LateSave.h"
#include "monkey/Tester.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace Monkey {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Files = std::map<std::string, std::string>;

// Maps file names to contents, so two folders compare equal only when they hold the same
// collections with the same bytes. Other files in the folder are left out.
Files CollectionsIn(const fs::path& folder) {
    Files files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.filename().string().starts_with("player_") && file.extension() == ".json") {
            files[file.filename()] = (std::ostringstream{} << std::ifstream(file).rdbuf()).str();
        }
    }
    return files;
}

void Note(const Files& files, const fs::path& place) {
    fs::create_directories(place);
    for (const auto& [name, content] : files) {
        std::ofstream(place / name) << content;
    }
}

/// The places of one run: its data, with the cloud file in it, and its notes.
struct Places {
    // The notes and the sign lie beside the data, so Reset can remove the data and keep the notes.
    explicit Places(const fs::path& folder)
        : Data(folder / "data"), Before(folder / "before"), After(folder / "after"), Sign(folder / "tapped") {}
    fs::path Data, Before, After, Sign;
};

/// The late save, bound to an account whose cloud holds it, with an age left to reach and the gold for it, which the
/// cloud's game lacks.
void Prepare(const Drive::Options& late, const fs::path& pristine) {
    const auto make = [&] {
        MakeLateSave(late);
        Tester tester(late);
        tester.Start();
        auto& campaign = PlayerService::CampaignService();
        // Lowers a later age to 5 and leaves an earlier one alone: 7 becomes 5, and 3 stays 3.
        campaign.OnCheatAllyAge(std::min(campaign.CurrentAge(), 5));
        PlayerService::MoneyService().AddMoney(Money::MoneyType::gold, {Resource::UnitType::E, 500});
        tester.Quit();
        return EXIT_SUCCESS;
    };
    // The child must have ended before its folder is copied, or the copy could catch a save
    // halfway.
    if (Child(120s, make).Join() != EXIT_SUCCESS) {
        throw Fault("no late save to act on");
    }
    fs::copy(late.DataFolder, pristine, fs::copy_options::recursive);
}

/// Brings the game to the tap, notes the collections, leaves the sign and taps; then lets the frames of the tap's
/// commit run. With `notesAfter` it notes the collections again and closes; otherwise it waits to be killed.
int Act(const Action& action, const Drive::Options& options, const Places& places, bool notesAfter) {
    Tester tester(options);
    tester.Start();
    // Set after the start, so the slowness does not apply to the start itself.
    Engine::App().FindInstance<Platform::SaveFiles>()->Faults()->IsSlow = action.IsOnSlowDisk;
    tester.ReturnToMainMenu();
    const auto settled = [&](const char* modal) {
        // A dialog can be found while it is still coming in, so its presence alone is not enough.
        return tester.Game().Find(modal) && !tester.Game().IsInTransition();
    };
    std::string tap;
    if (action.Name == "evolve") {
        tester.Tap("upgradeBtn");
        tester.WaitUntil("the upgrades", [&] { return settled("screen_upgrades"); });
        tap = "screen_upgrades/evolveBtn";
    } else {
        for (const char* button : {"settingBtn", "saveLoadBtn", "saveLoadOnlineBtn"}) {
            tester.Tap(button);
        }
        tester.WaitUntil("the conflict dialog", [&] { return settled("modal_data_conflict"); });
        tester.Tap("modal_data_conflict/selectCloudBtn");
        tester.WaitUntil("the confirmation", [&] { return settled("modal_confirm"); });
        tap = "modal_confirm/yesBtn";
    }
    tester.Game().Wait(0.5);
    tester.WaitUntil(tap, [&] { return !tester.Game().IsInTransition() && tester.Game().CanTap(tap); });
    // Noted only when the tap is ready, so that the two notes differ by what the tap does and not
    // by the way to it.
    if (notesAfter) {
        Note(CollectionsIn(options.DataFolder), places.Before);
    }
    if (action.Name == "evolve") {
        // Opening the stream creates the empty file. It comes before the tap here, because the
        // tap's own frames may already write.
        std::ofstream{places.Sign};
        tester.Game().Tap(tap);
    } else {
        // The confirmation closes before the cloud's game is taken, which replaces the device's copies.
        const auto& money =
            Singleton::Of<SaveLoad::SaveLoadService>().GetSaveLoadHolder(Player::PlayerCollectionName::player_money);
        // Kept only to compare addresses and never followed, since the tap replaces the object
        // behind it.
        const auto* deviceCopy = money.SnapshotFromDevice.get();
        tester.Game().Tap(tap);
        // The frame after the one that replaced them writes them.
        tester.WaitUntil("the cloud's game", [&] { return money.SnapshotFromDevice.get() != deviceCopy; });
        std::ofstream{places.Sign};
    }
    tester.Game().RunFrames(3);
    if (notesAfter) {
        Note(CollectionsIn(options.DataFolder), places.After);
        return EXIT_SUCCESS;
    }
    // Longer than the 100 seconds for which the parent looks for the sign. Waking up means that no
    // kill came, which is a failure.
    std::this_thread::sleep_for(120s);
    return EXIT_FAILURE;
}

/// A fresh copy of the pristine folder for each run.
Drive::Options Reset(const fs::path& pristine, const Places& places, int seed) {
    fs::remove_all(places.Data);
    // A sign left from the run before would start the countdown to the kill before the new child
    // has reached its tap.
    fs::remove_all(places.Sign);
    fs::copy(pristine, places.Data, fs::copy_options::recursive);
    return {.DataFolder = places.Data, .Seed = static_cast<std::uint64_t>(seed)};
}

}  // namespace

int KillInAction(const Action& action, int count, int seed, const fs::path& folder) {
    if (action.Name != "evolve" && action.Name != "cloud") {
        throw std::invalid_argument("a kill is in the middle of evolve or cloud");
    }
    const fs::path pristine = folder / "pristine";
    const Places places(folder);
    Prepare({.DataFolder = folder / "late", .Seed = static_cast<std::uint64_t>(seed)}, pristine);

    const Drive::Options reference = Reset(pristine, places, seed);
    if (Child(120s, [&] { return Act(action, reference, places, true); }).Join() != EXIT_SUCCESS) {
        throw Fault("the tap cannot be reached");
    }
    const Files before = CollectionsIn(places.Before);
    const Files after = CollectionsIn(places.After);
    // With equal notes every untouched folder would pass as old, and the kills would show nothing.
    if (before == after) {
        throw Fault("the tap changes nothing");
    }

    Engine::Random random(seed);
    int old = 0;
    int changed = 0;
    int failures = 0;
    for (int kill = 0; kill < count; ++kill) {
        const Drive::Options options = Reset(pristine, places, seed);
        const Child child(120s, [&] { return Act(action, options, places, false); });
        // Gives up after about 100 seconds of sleeps. The kill follows all the same, and the files
        // then decide how the run counts.
        for (auto waited = 0ms; !exists(places.Sign) && waited < 100s; waited += 1ms) {
            std::this_thread::sleep_for(1ms);
        }
        // A delay in microseconds from zero up to the action's window, drawn from the seed, so the
        // same seed asks for the same delays.
        std::this_thread::sleep_for(random.Range(0, action.Window) * 1us);
        const bool wasKilled = child.Kill();
        // What a start finds, once it has finished or forgotten what the kill cut short.
        {
            // Opened only after the kill, so that no two processes work on the folder, and closed
            // again before the collections are read.
            const Platform::SaveFiles start(places.Data);
        }
        const Files found = CollectionsIn(places.Data);
        // The whole set must match: one collection new and another old fits neither note and
        // fails. A child that was not killed fails too, whatever its files hold.
        if (wasKilled && found == before) {
            ++old;
        } else if (wasKilled && found == after) {
            ++changed;
        } else {
            ++failures;
            fmt::print("FAILED: kill {} of monkey kill --action {} --seed {}:", kill + 1, action.Name, seed);
            for (const auto& [name, content] : found) {
                // A collection that the tap does not change matches both notes and is printed as
                // old.
                const bool isOld = before.contains(name) && before.at(name) == content;
                const bool isNew = after.contains(name) && after.at(name) == content;
                fmt::print(" {} {}", name, isOld ? "old" : isNew ? "new" : "other");
            }
            fmt::print("\n");
        }
    }
    fmt::print("{} kills within {} us of the tap in {}{}: {} left the old state, {} the new, {} failed\n", count,
               action.Window, action.Name, action.IsOnSlowDisk ? " on a slow disk" : "", old, changed, failures);
    return failures;
}

}  // namespace Monkey
