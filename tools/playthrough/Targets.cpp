/*
 * Compares a chronicle with fixed ranges and returns a sentence for each one that it falls outside
 * of. MissedTargets hands the first battle, the finished ages, the feature openings and the totals
 * to one Judge, which gathers the misses in that order. The chronicle is only read, so judging
 * does not depend on a running game.
 */
#include "playthrough/Targets.h"

#include "Engine/Core/Names.h"
#include "Scripts/Campaign/CampaignConstant.h"

#include <fmt/format.h>

#include <algorithm>

namespace Playthrough {
namespace {

using UnlockFeature::FeatureType;

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;

// Collects misses instead of stopping at the first, so one run shows them together.
class Judge {
public:
    std::vector<std::string> Misses;

    void Expect(bool holds, std::string miss) {
        if (!holds) {
            Misses.push_back(std::move(miss));
        }
    }

    // Both limits are allowed values: a drought of 6 passes a range of 0 to 6, and 7 is a miss.
    void Within(std::string_view figure, double value, double least, double most) {
        Expect(value >= least && value <= most, fmt::format("{}: {:.4g}, not {} to {}", figure, value, least, most));
    }
};

void JudgeAge(Judge& judge, const AgeRecord& age, Standard standard) {
    const bool isFirst = age.Age == CampaignConstant::MIN_AGE;
    const double minutes = age.Seconds / MINUTE;
    // A sensible player can also be too fast, while a newcomer has just an upper limit. A first
    // age of 1350 seconds is 22.5 minutes: too long for the sensible 10 to 20, but within the
    // newcomer's 25.
    if (standard == Standard::sensible) {
        judge.Within(fmt::format("minutes of age {}", age.Age), minutes, isFirst ? 10 : 15, isFirst ? 20 : 45);
    } else {
        judge.Within(fmt::format("minutes of age {}", age.Age), minutes, 0, isFirst ? 25 : 60);
    }

    // The first attempt at the age's own enemy; without one, the check for an early win is
    // skipped.
    const auto ownAge = std::ranges::find(age.Battles, age.Age, &CampaignBattle::EnemyAge);
    judge.Expect(age.Breakthrough() != nullptr, fmt::format("the enemy of age {} was never beaten in it", age.Age));
    // The first battle teaches that soldiers win; the enemy of every later age teaches that upgrades matter.
    judge.Expect(isFirst || ownAge == age.Battles.end() || !ownAge->IsWon,
                 fmt::format("the enemy of age {} fell at the first attempt", age.Age));
    // Enemies of earlier ages must fall in less than 60 seconds; battles against the own age or a
    // later one pass here.
    for (const CampaignBattle& battle : age.Battles) {
        judge.Expect(
            battle.EnemyAge >= age.Age || (battle.IsWon && battle.Seconds < MINUTE),
            fmt::format("in age {}, the enemy of age {} did not fall within a minute", age.Age, battle.EnemyAge));
    }
}

void JudgeFeatures(Judge& judge, const Chronicle& chronicle) {
    using enum FeatureType;
    double previous = 0;
    for (const FeatureType feature : {upgrades, item, dungeon, shop, daily_quest, pet}) {
        const auto opened = chronicle.FeatureOpened.find(feature);
        // A feature that has not opened is given the length of the game, so it is a miss only once
        // more than an hour was played.
        const double seconds = opened == chronicle.FeatureOpened.end() ? chronicle.Seconds() : opened->second;
        judge.Expect(seconds <= HOUR, fmt::format("{} did not open within the first hour", Engine::EnumName(feature)));
        if (opened != chronicle.FeatureOpened.end()) {
            // The list is in the expected order of opening. After one at 1500 seconds, the next at
            // 1520 is a miss, since it must come later than 1530; so is one that opened out of
            // order.
            judge.Expect(seconds > previous + MINUTE / 2,
                         fmt::format("{} opened together with the feature before it", Engine::EnumName(feature)));
            previous = seconds;
        }
    }
}

}  // namespace

std::vector<std::string> MissedTargets(const Chronicle& chronicle, Standard standard) {
    Judge judge;
    // Ages must not be empty, which Player's constructor ensures; the battles may be, if the game
    // stopped before the first.
    if (const auto& battles = chronicle.Ages.front().Battles; !battles.empty()) {
        judge.Expect(battles.front().IsWon, "the first battle was lost");
        judge.Within("seconds of the first battle", battles.front().Seconds, 0, 2 * MINUTE);
        judge.Expect(chronicle.FirstBattleBuysUpgrade, "the first battle's gold buys no upgrade");
    }
    for (const AgeRecord& age : chronicle.Ages) {
        if (age.IsFinished) {
            JudgeAge(judge, age, standard);
        }
    }
    JudgeFeatures(judge, chronicle);
    judge.Within("battles in a row with nothing to buy, claim or unlock", chronicle.LongestDrought, 0, 6);
    judge.Within("battles that the item tutorial waited for the second soldier", chronicle.SecondSoldierWait, 0, 2);
    judge.Within(fmt::format("battles that quest {} took", chronicle.LongestQuest), chronicle.LongestQuestBattles, 0,
                 25);
    if (standard == Standard::newcomer) {
        judge.Within("losses in a row that paid nothing", chronicle.LongestUnpaidLosses(), 0, 2);
    }

    // The total time is judged only when the last tower has fallen, since a shorter game says
    // nothing about it.
    if (const AgeRecord& last = chronicle.Ages.back(); last.Age == CampaignConstant::MAX_AGE && last.IsFinished) {
        judge.Within("hours to the last tower", chronicle.Seconds() / HOUR, standard == Standard::sensible ? 4 : 0,
                     standard == Standard::sensible ? 8 : 10);
    }
    return judge.Misses;
}

}  // namespace Playthrough
