/*
 * Plays one battle by looking at the field at fixed intervals and making at most one tap a look.
 * Counts come straight from the registries of the running ManagerModeBase, while taps go through
 * the driver by path. The battle's screen must show before the call, because the cards and the pet
 * button are looked up once, at the start. Any dialog that opens counts as the end.
 */
#include "playthrough/Battle.h"

#include "Scripts/Character/TowerBridge.h"
#include "Scripts/Gameplay/ManagerModeBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace Playthrough {
namespace {

using Gameplay::ManagerModeBase;

/// Seconds between two looks at the cards.
constexpr double GLANCE = 0.25;
constexpr double STALL_SECONDS = 360;
/// Until then the armies have not met.
constexpr double FIRST_SCREENSHOT_SECONDS = 20;
/// The pet is called for the first hard wave.
constexpr double PET_SECONDS = 25;

bool IsTower(const ManagerModeBase::Registry::value_type& unit) {
    return dynamic_cast<const Character::TowerBridge*>(unit.second.Get()) != nullptr;
}

// The registries hold the towers among the units, so they are taken off.
int Soldiers(const ManagerModeBase::Registry& side) {
    return static_cast<int>(side.size() - std::ranges::count_if(side, IsTower));
}

// Keeps order and repeats: 1, 2, 1, 3, 2 without a card in slot 3 becomes 1, 2, 1, 2.
std::vector<std::string> Cards(const Drive::Driver& game, const Tactics& tactics) {
    std::vector<std::string> cards;
    for (const int slot : tactics.Order) {
        if (auto card = fmt::format("{}/spawnCard{}/claimBtn", game.Screen(), slot); game.Find(card)) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

}  // namespace

BattleResult FightBattle(Drive::Driver& game, const Tactics& tactics) {
    const ManagerModeBase& field = *ManagerModeBase::instance();
    const std::vector<std::string> cards = Cards(game, tactics);
    const std::string petButton = "screen_campaign/petSpawnBtn/spawnBtn";
    bool hasPet = game.Find(petButton) != nullptr;
    const double start = game.Elapsed();

    BattleResult result;
    std::size_t sent = 0;
    int glances = 0;
    int busiest = 0;
    for (; game.Modals().empty(); game.Wait(GLANCE), ++glances) {
        result.Seconds = game.Elapsed() - start;
        if (result.Seconds > STALL_SECONDS) {
            throw Drive::Failure(fmt::format("a battle has not ended after {} seconds", STALL_SECONDS));
        }
        const int allies = Soldiers(field.aliveAllies);
        const int enemies = Soldiers(field.aliveEnemies);
        result.Allies += allies;
        result.Enemies += enemies;
        // The smaller army measures how busy it is: 6 against 4 counts as 4, and 9 against 3 does
        // not replace it. Later pictures go to the same path, so the busiest one stays.
        if (!tactics.Screenshot.empty() && result.Seconds > FIRST_SCREENSHOT_SECONDS &&
            std::min(allies, enemies) > busiest) {
            busiest = std::min(allies, enemies);
            game.Screenshot(tactics.Screenshot);
        }

        if (hasPet && result.Seconds > PET_SECONDS && game.CanTap(petButton)) {
            game.Tap(petButton);
            // The pet goes first and only once; no soldier is sent in that look.
            hasPet = false;
        } else if (!cards.empty() && game.CanTap(cards[sent % cards.size()])) {
            // The turn moves on only with a tap, so a card out of reach is waited for, not
            // skipped.
            game.Tap(cards[sent++ % cards.size()]);
        }
    }
    // The field still holds its units under the dialog: a standing tower of one's own means
    // victory.
    result.IsWon = std::ranges::any_of(field.aliveAllies, IsTower);
    // One count for each look; the floor of 1 covers a dialog that was open from the start.
    result.Allies /= std::max(glances, 1);
    result.Enemies /= std::max(glances, 1);
    return result;
}

}  // namespace Playthrough
