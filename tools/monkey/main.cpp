/*
 * Runs trials of the game in child processes, so that whatever ends a child ends one trial and not
 * the series. The first word on the command line picks the mode: random play, kills at odd
 * moments, or starts from damaged saves. The modes share one signature: they work in the folder
 * that main made, and return a count of failures that becomes the exit code. A child hands back
 * only its exit status and the files it leaves, so what must outlast a trial is kept in the parent
 * or on disk.
 */
#include "Engine/Core/Strings.h"
#include "Platform/SaveFiles.h"
#include "monkey/ActionKill.h"
#include "monkey/Child.h"
#include "monkey/Damage.h"
#include "monkey/LateSave.h"
#include "monkey/RandomPlayer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Monkey::Child;

constexpr const char* USAGE = R"(usage: monkey play   [--seed N] [--count SEEDS] [--actions N] [--trace]
       monkey kill   [--seed N] [--count KILLS] [--action evolve|cloud [--within MICROSECONDS] [--slow-disk]]
       monkey damage [--seed N] [--only TEXT]
An even seed starts from a late save, an odd one from a new game. The files go to TMPDIR.)";

struct Request {
    std::string Mode;
    int Seed = 1;
    int Count = 1;
    int Actions = 1000;
    bool Traces = false;
    // Matched as a part of a damage's description; left empty, it matches them all.
    std::string Only;
    // While its name is empty, the kills hit a random player instead of one action.
    Monkey::Action Action;
};

// Throws the usage for an unknown flag, a missing value or a bad number. The mode is only copied
// here, and main judges it. A flag that the mode does not use is accepted without effect.
Request ReadRequest(const std::vector<std::string>& words) {
    Request request{.Mode = words.empty() ? "" : words.front()};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& flag = words[i];
        // Moves the loop's own index on to the value, so that the loop does not read it as a flag:
        // in "play --seed 7" the flag is word 1, this returns word 2, and the loop goes on with
        // word 3.
        const auto text = [&] { return ++i < words.size() ? words[i] : throw std::invalid_argument(USAGE); };
        const auto number = [&] {
            const auto value = Engine::ParseNumber<int>(text());
            return value && *value >= 0 ? *value : throw std::invalid_argument(USAGE);
        };
        if (flag == "--seed") {
            request.Seed = number();
        } else if (flag == "--count") {
            request.Count = number();
        } else if (flag == "--actions") {
            request.Actions = number();
        } else if (flag == "--only") {
            request.Only = text();
        } else if (flag == "--action") {
            request.Action.Name = text();
        } else if (flag == "--within") {
            request.Action.Window = number();
        } else if (flag == "--slow-disk") {
            request.Action.IsOnSlowDisk = true;
        } else if (flag == "--trace") {
            request.Traces = true;
        } else {
            throw std::invalid_argument(USAGE);
        }
    }
    return request;
}

// Waits for the child to end. The work runs in another process, so what it assigns to captured
// variables is not seen here.
bool Succeeds(std::chrono::seconds timeLimit, const std::function<void()>& work) {
    const auto run = [&] {
        work();
        return EXIT_SUCCESS;
    };
    return Child(timeLimit, run).Join() == EXIT_SUCCESS;
}

// The cast cannot wrap for a seed from the command line, since negative numbers are turned away
// there.
Drive::Options OptionsFor(const fs::path& folder, int seed) {
    return {.DataFolder = folder, .Seed = static_cast<std::uint64_t>(seed)};
}

/// Leaves the save that this seed starts from.
void Prepare(const Drive::Options& options, bool isLate) {
    // Nothing of an earlier trial may leak into this one. For a new game the folder is then
    // missing, not empty.
    fs::remove_all(options.DataFolder);
    // Without its late save the trial would mean nothing, so this ends the whole run instead of
    // counting as a failure.
    if (isLate && !Succeeds(60s, [&] { Monkey::MakeLateSave(options); })) {
        throw Monkey::Fault(fmt::format("seed {} makes no late save", options.Seed));
    }
}

int Play(const Request& request, const fs::path& folder) {
    int failures = 0;
    // Seeds follow one another: --seed 4 --count 3 plays 4, 5 and 6, of which 4 and 6 start from a
    // late save.
    for (int seed = request.Seed; seed < request.Seed + request.Count; ++seed) {
        const Drive::Options options = OptionsFor(folder / "data", seed);
        Prepare(options, seed % 2 == 0);
        // The limit grows with the work: 1000 actions get 60 + 250 = 310 seconds.
        const bool passed = Succeeds(60s + request.Actions * 1s / 4, [&] {
            Monkey::RandomPlayer player(options);
            if (request.Traces) {
                player.OnAction = [](const std::string& action) { fmt::print("{}\n", action); };
            }
            player.Play(request.Actions);
        });
        if (!passed) {
            ++failures;
            // The count is left at its default of 1, so the printed command repeats this seed
            // alone.
            fmt::print("FAILED: monkey play --seed {} --actions {} --trace\n", seed, request.Actions);
        }
    }
    fmt::print("{} seeds of {} actions, {} failed\n", request.Count, request.Actions, failures);
    return failures;
}

// The folder must exist, or the iterator throws. The set keeps the paths sorted, which
// std::ranges::includes needs in Kill.
std::set<fs::path> SaveFilesIn(const fs::path& folder) {
    std::set<fs::path> files(fs::directory_iterator{folder}, {});
    std::erase_if(files, [](const fs::path& file) { return file.extension() != ".json"; });
    return files;
}

/// Kills a random player a moment after its first action.
bool KillInPlay(const Drive::Options& options, const fs::path& sign, std::chrono::microseconds moment) {
    // A sign left by the kill before would end the wait below at once.
    fs::remove(sign);
    const Child child(120s, [&] {
        Monkey::RandomPlayer player(options);
        // The file is empty; that it exists is the message, since the parent cannot see the
        // child's variables.
        player.OnAction = [&](const std::string&) { std::ofstream{sign}; };
        // As many actions as an int can hold, so that the player does not run out of them before
        // the kill.
        player.Play(std::numeric_limits<int>::max());
        return EXIT_SUCCESS;
    });
    // Gives up after 60000 naps of a millisecond, and the kill then goes ahead without the sign.
    for (auto waited = 0ms; !exists(sign) && waited < 60s; waited += 1ms) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(moment);
    return child.Kill();
}

int Kill(const Request& request, const fs::path& folder) {
    if (!request.Action.Name.empty()) {
        return Monkey::KillInAction(request.Action, request.Count, request.Seed, folder);
    }
    // Ten kills in a row hit the same folder, so that a save also has to live through repeated
    // kills. With --seed 1, kills 0 to 9 start from a new game (1 is odd) and kills 10 to 19 from
    // a late save (1 + 1 is even), while the player's own seed changes with every kill.
    constexpr int KILLS_OF_ONE_SAVE = 10;
    Engine::Random random(request.Seed);
    int failures = 0;
    int halfWritten = 0;
    for (int kill = 0; kill < request.Count; ++kill) {
        const Drive::Options options = OptionsFor(folder / "data", request.Seed + kill);
        if (kill % KILLS_OF_ONE_SAVE == 0) {
            Prepare(options, (request.Seed + kill / KILLS_OF_ONE_SAVE) % 2 == 0);
            // After Prepare a new game has no folder yet, and listing its files would throw.
            fs::create_directories(options.DataFolder);
        }
        const auto before = SaveFilesIn(options.DataFolder);
        const bool wasPlaying = KillInPlay(options, folder / "playing", random.Range(0, 500'000) * 1us);
        // The kill may add save files but must not lose one. Only names are compared here; whether
        // the contents can be read shows in the start below.
        const bool keptFiles = std::ranges::includes(SaveFilesIn(options.DataFolder), before);
        const auto isHalfWritten = [](const fs::path& file) {
            return file.extension() == ".tmp" || file.filename() == Platform::SaveFiles::JOURNAL;
        };
        // Has to be looked at before the next start, which clears these files away. It is a
        // statistic and no failure.
        halfWritten += std::ranges::any_of(fs::directory_iterator(options.DataFolder), isHalfWritten) ? 1 : 0;
        // Starts on what the kill left and asks for no action, so only the start itself is tried.
        const bool reads = Succeeds(60s, [&] { Monkey::RandomPlayer(options).Play(0); });
        // The start has finished or forgotten what the kill cut short.
        const bool isTidy = std::ranges::none_of(fs::directory_iterator(options.DataFolder), isHalfWritten);
        if (!wasPlaying || !keptFiles || !reads || !isTidy) {
            ++failures;
            fmt::print("FAILED: kill {} of monkey kill --seed {}\n", kill + 1, request.Seed);
        }
    }
    fmt::print("{} kills, {} of them in the middle of a save, {} failed\n", request.Count, halfWritten, failures);
    return failures;
}

int Spoil(const Request& request, const fs::path& folder) {
    // An exit status that carries the answer of PlayWithDamage out of the child, apart from
    // success and from EXIT_FAILURE.
    constexpr int REFUSED = 100;
    // Made once and kept apart from the folder that the trials play in, as all damages start from
    // it.
    const fs::path lateSave = folder / "late";
    Prepare(OptionsFor(lateSave, request.Seed), true);
    std::vector<Monkey::Damage> damages = Monkey::ListDamages(lateSave);
    std::erase_if(damages,
                  [&](const auto& damage) { return damage.Description().find(request.Only) == std::string::npos; });

    int failures = 0;
    int refusals = 0;
    // However a file is refused, the game goes on without it in the same way.
    std::set<std::pair<SaveLoad::Store, std::string>> touredWithout;
    for (const Monkey::Damage& damage : damages) {
        const auto play = [&] {
            // Read in the child, from its copy of the set as it was at the fork. The insertion has
            // to happen in the parent, or the next child would not know of it. So after one
            // refusal of a file, later damages to the same file pass false here.
            const bool toursAlways = !touredWithout.contains({damage.Store, damage.Name});
            const Drive::Options options = OptionsFor(folder / "data", request.Seed);
            return Monkey::PlayWithDamage(damage, lateSave, options, toursAlways) ? REFUSED : EXIT_SUCCESS;
        };
        if (const auto status = Child(30s, play).Join(); status == REFUSED) {
            ++refusals;
            touredWithout.insert({damage.Store, damage.Name});
        } else if (status != EXIT_SUCCESS) {
            ++failures;
            fmt::print("FAILED: monkey damage --seed {} --only '{}'\n", request.Seed, damage.Description());
        }
    }
    fmt::print("{} damages, {} refused, {} failed\n", damages.size(), refusals, failures);
    return failures;
}

}  // namespace

int main(int argc, char** argv) try {
    // Lines must be out before a crash, and before a fork would double them.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Request request = ReadRequest({argv + 1, argv + argc});
    // An unknown mode throws here, before a folder has been made.
    const auto run = request.Mode == "play"     ? Play
                     : request.Mode == "kill"   ? Kill
                     : request.Mode == "damage" ? Spoil
                                                : throw std::invalid_argument(USAGE);
    const fs::path folder = fs::temp_directory_path() / fmt::format("monkey-{}", getpid());
    fs::create_directories(folder);
    const int failures = run(request, folder);
    // Reached with or without failed trials; an exception from the run goes past it and leaves the
    // folder.
    fs::remove_all(folder);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
