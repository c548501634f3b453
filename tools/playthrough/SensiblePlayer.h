#pragma once

#include "playthrough/Player.h"

namespace Playthrough {

/// Plays as a person who has found the age arrows: it farms whichever enemy pays best, and saves its gold for what
/// moves it on.
class SensiblePlayer final : public Player {
public:
    using Player::Player;

private:
    int ChooseEnemyAge() const override;
    std::optional<Purchase> ChoosePurchase() override;
    Purchase SavingFor() const;
};

}  // namespace Playthrough
