/*
 * Works out the figures of a playthrough from its records and prints them as a text table. Nothing
 * is cached: totals and streaks are computed from the ages at each call, so they may be asked for
 * halfway through. Ages and battles have to be stored in the order they were played, since streaks
 * and first victories depend on it.
 */
#include "playthrough/Chronicle.h"

#include "Engine/Core/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace Playthrough {
namespace {

std::string Line(const AgeRecord& age) {
    double seconds = 0;
    double allies = 0;
    double enemies = 0;
    for (const CampaignBattle& battle : age.Battles) {
        // Only battles against the age's own enemy enter the means of the armies; the battle and
        // win columns count them all.
        if (battle.EnemyAge == age.Age) {
            seconds += battle.Seconds;
            // Weighted by length, so that a short battle does not count as much as a long one: 30
            // seconds with 4 allies and 90 with 8 give (120 + 720) / 120 = 7.
            allies += battle.Allies * battle.Seconds;
            enemies += battle.Enemies * battle.Seconds;
        }
    }
    // An age without such a battle then shows 0 instead of dividing by zero.
    seconds = std::max(seconds, 1.0);
    const CampaignBattle* breakthrough = age.Breakthrough();
    // The widths match the heading in Table; change both together.
    return fmt::format("{:3} {:8.1f} {:8} {:5} {:6} {:>11} {:7.1f} {:8.1f} {:9} {:4} {:5} {:8}\n", age.Age,
                       age.Seconds / 60, age.Battles.size(), std::ranges::count_if(age.Battles, &CampaignBattle::IsWon),
                       age.Quest, breakthrough ? std::to_string(breakthrough->FoodLevel) : "-", allies / seconds,
                       enemies / seconds, age.DungeonBattles, age.GemLevelsCleared, age.BossLevelsCleared, age.Summons);
}

/// The most campaign battles in a row that are like that.
int LongestRun(const std::vector<AgeRecord>& ages, const std::function<bool(const CampaignBattle&)>& isLike) {
    int longest = 0;
    int run = 0;
    for (const AgeRecord& age : ages) {
        for (const CampaignBattle& battle : age.Battles) {
            // The run is not reset between ages: two losses at the end of one and one at the start
            // of the next make three.
            run = isLike(battle) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

}  // namespace

// The pointer leads into Battles and is good only until that vector changes.
const CampaignBattle* AgeRecord::Breakthrough() const {
    const auto found = std::ranges::find_if(
        Battles, [this](const CampaignBattle& battle) { return battle.IsWon && battle.EnemyAge == Age; });
    return found == Battles.end() ? nullptr : &*found;
}

double Chronicle::Seconds() const {
    double seconds = 0;
    for (const AgeRecord& age : Ages) {
        seconds += age.Seconds;
    }
    return seconds;
}

int Chronicle::LongestLosses() const {
    return LongestRun(Ages, [](const CampaignBattle& battle) { return !battle.IsWon; });
}

// A loss that paid breaks the run as a victory does: losses paying 0, 0, 5, 0 are four in a row,
// but two unpaid.
int Chronicle::LongestUnpaidLosses() const {
    return LongestRun(Ages, [](const CampaignBattle& battle) { return !battle.IsWon && battle.Gold <= 0; });
}

std::string Chronicle::Table() const {
    std::string text =
        "age  minutes  battles  wins  quest  food level  allies  enemies  dungeons  gem  boss  summons\n";
    for (const AgeRecord& age : Ages) {
        text += Line(age);
    }
    text += fmt::format("played: {:.2f} hours\n", Seconds() / 3600);
    if (!Ages.empty() && !Ages.front().Battles.empty()) {
        const CampaignBattle& first = Ages.front().Battles.front();
        text += fmt::format("first battle: {:.0f} seconds, {:.0f} gold\n", first.Seconds, first.Gold);
    }
    // Turns the map round to list features by time; a multimap, as two may open at the same
    // moment.
    std::multimap<double, UnlockFeature::FeatureType> opened;
    for (const auto& [feature, seconds] : FeatureOpened) {
        opened.emplace(seconds, feature);
    }
    text += "opened at minute:";
    for (const auto& [seconds, feature] : opened) {
        text += fmt::format(" {} {:.1f}", Engine::EnumName(feature), seconds / 60);
    }
    text += fmt::format("\nmost battles in a row with nothing to buy, claim or unlock: {}\n", LongestDrought);
    text +=
        fmt::format("most losses in a row: {}, of them paying nothing: {}\n", LongestLosses(), LongestUnpaidLosses());
    text += fmt::format("longest battle: {:.0f} seconds\n", LongestBattleSeconds);
    return text + fmt::format("slowest quest: {}, {} battles\n", LongestQuest, LongestQuestBattles);
}

}  // namespace Playthrough
