/*
 * Plays one automated game as the command line asks, prints its chronicle and lists what went
 * wrong. Play runs the chosen player and judges a new game by the matching targets, then plays on
 * through the quest chain if the last tower fell. A second, fresh game with the same seed checks
 * that the first battle is not won without soldiers. The exit code is 0 only if no fault was
 * found.
 */
#include "Engine/Core/Strings.h"
#include "Scripts/Campaign/CampaignConstant.h"
#include "Scripts/Campaign/CampaignService.h"
#include "Scripts/Player/PlayerService.h"
#include "playthrough/Newcomer.h"
#include "playthrough/SensiblePlayer.h"
#include "playthrough/Targets.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::uint64_t Seed = 1;
    fs::path Screenshots;
    fs::path DataFolder;
    // One past the last age is not reached by evolving, so by default the play goes on until the
    // last tower falls.
    int UntilAge = CampaignConstant::MAX_AGE + 1;
    bool ListsBattles = false;
    // Chooses both the player that plays and the targets that it is judged by.
    Playthrough::Standard Player = Playthrough::Standard::sensible;
};

/// The player that the standard judges.
std::unique_ptr<Playthrough::Player> MakePlayer(Playthrough::Standard standard, Drive::Driver& game,
                                                const fs::path& screenshots) {
    if (standard == Playthrough::Standard::newcomer) {
        return std::make_unique<Playthrough::Newcomer>(game, screenshots);
    }
    return std::make_unique<Playthrough::SensiblePlayer>(game, screenshots);
}

Arguments ReadArguments(const std::vector<std::string_view>& words) {
    const Drive::Failure usage(
        "usage: playthrough [--newcomer] [--seed N] [--shots DIR] [--data DIR] [--until-age N] [--battles]");
    // Unwraps a parsed number, or ends with the usage text when the word was not a number.
    const auto valid = [&](auto value) { return value ? *value : throw Drive::Failure(usage); };

    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view flag = *word;
        if (flag == "--battles") {
            arguments.ListsBattles = true;
            continue;
        }
        if (flag == "--newcomer") {
            arguments.Player = Playthrough::Standard::newcomer;
            continue;
        }
        // The flags without a value have been handled, so what remains takes the next word: in
        // "--seed 7 --battles" this step moves to 7, and the loop then goes on to --battles.
        if (++word == words.end()) {
            throw Drive::Failure(usage);
        }
        if (flag == "--seed") {
            arguments.Seed = valid(Engine::ParseNumber<std::uint64_t>(*word));
        } else if (flag == "--shots") {
            arguments.Screenshots = *word;
        } else if (flag == "--data") {
            arguments.DataFolder = *word;
        } else if (flag == "--until-age") {
            arguments.UntilAge = valid(Engine::ParseNumber<int>(*word));
        } else {
            throw Drive::Failure(usage);
        }
    }
    return arguments;
}

/// A data folder that is removed again. It is in memory where there is room for that: a game saves very often.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = (fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()) / "playthrough-XXXXXX";
        // mkdtemp replaces the X's inside `name` itself, so the string must be writable and holds
        // the real path afterwards.
        Path = mkdtemp(name.data()) ? name : throw Drive::Failure("cannot make " + name);
    }
    // A copy would remove the same folder a second time, or while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw for a file that cannot be removed, which
        // matters in a destructor.
        fs::remove_all(Path, ignored);
    }

    fs::path Path;
};

// Fights a single battle with an empty order in a game of its own. The folder is declared before
// the game, so it is removed after the game has been destroyed.
bool WinsWithoutSoldiers(std::uint64_t seed) {
    const ScratchFolder scratch;
    Drive::Driver game({.DataFolder = scratch.Path, .Seed = seed});
    return Playthrough::SensiblePlayer(game).FightCampaignBattle({.Order = {}}).IsWon;
}

/// Prints the chronicle, and returns what went wrong.
std::vector<std::string> Play(const Arguments& arguments) {
    const ScratchFolder scratch;
    Drive::Driver game(
        {.DataFolder = arguments.DataFolder.empty() ? scratch.Path : arguments.DataFolder, .Seed = arguments.Seed});
    const std::unique_ptr<Playthrough::Player> playing = MakePlayer(arguments.Player, game, arguments.Screenshots);
    Playthrough::Player& player = *playing;
    if (arguments.ListsBattles) {
        player.OnBattle = [&](const std::string& line) { fmt::print("{:6.1f} {}\n", game.Elapsed() / 60, line); };
    }
    // Must be read before playing. A game continued from a data folder is not judged, because the
    // targets count from the start.
    const bool isNewGame = PlayerService::CampaignService().BattleCount() == 0;

    std::vector<std::string> faults;
    // Turns a failure into a fault together with the game's state at that moment, so the table can
    // still be printed. Other exceptions pass on to main.
    const auto attempt = [&](const std::function<void()>& play) {
        try {
            play();
            return true;
        } catch (const Drive::Failure& failure) {
            faults.push_back(fmt::format("{}\n{}", failure.what(), game.Execute("state")));
            return false;
        }
    };

    const bool hasArrived = attempt([&] { player.PlayUntilAge(arguments.UntilAge); });
    fmt::print("{}", player.History().Table());
    if (hasArrived && isNewGame) {
        faults = MissedTargets(player.History(), arguments.Player);
    }
    // Playing on proves that no quest blocks the chain.
    if (const double end = game.Elapsed();
        hasArrived && player.History().Ages.back().IsFinished && attempt([&] { player.FinishQuestChain(); })) {
        fmt::print("last main quest: {:.1f} minutes after the last tower\n", (game.Elapsed() - end) / 60);
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) try {
    const Arguments arguments = ReadArguments({argv + 1, argv + argc});
    if (!arguments.Screenshots.empty()) {
        fs::create_directories(arguments.Screenshots);
    }
    std::vector<std::string> faults = Play(arguments);
    // Play has returned by now, so its game is gone before this one starts.
    if (WinsWithoutSoldiers(arguments.Seed)) {
        faults.emplace_back("sending nobody wins the first battle");
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in kilobytes, so 524288 prints as 512 MB. It covers the whole
    // process, with both games.
    fmt::print("peak memory: {} MB\n", usage.ru_maxrss / 1024);
    for (const std::string& fault : faults) {
        fmt::print("FAILED: {}\n", fault);
    }
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
