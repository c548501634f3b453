#pragma once

#include "drive/Driver.h"

namespace Playthrough {

/// How the player goes about one battle.
struct Tactics {
    /// The slots of the soldiers to send, over and over; those without a card are left out. Empty sends nobody.
    std::vector<int> Order{1, 2, 1, 3, 2};
    /// Where to leave a picture of the battle at its busiest; empty for none.
    std::filesystem::path Screenshot;
};

struct BattleResult {
    bool IsWon = false;
    /// Until the result dialog.
    double Seconds = 0;
    /// Means over the battle, without the towers.
    double Allies = 0;
    double Enemies = 0;
};

/// Plays the battle whose screen shows, of the campaign or of a dungeon, until its result dialog has opened. Throws
/// Drive::Failure when it stalls.
BattleResult FightBattle(Drive::Driver& game, const Tactics& tactics);

}  // namespace Playthrough
