#pragma once

#include "playthrough/Player.h"

namespace Playthrough {

/// Plays as a person who only presses what the game shows: it never touches the age arrows, so it fights whichever
/// enemy the last victory has selected. Its gold goes first to what the tutorial hand or the quest bar points at, which
/// it saves for as patiently as a sensible player, and else to the cheapest upgrade that it can buy.
class Newcomer final : public Player {
public:
    using Player::Player;

private:
    int ChooseEnemyAge() const override;
    std::optional<Purchase> ChoosePurchase() override;
    /// What a hand on the upgrades screen points at, or else the purchase that the main quest asks for.
    std::optional<Purchase> PointedAt();
};

}  // namespace Playthrough
