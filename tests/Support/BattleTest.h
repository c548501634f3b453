#pragma once

#include "Platform/Value.h"
#include "Scripts/Character/CharacterType.h"
#include "Support/PlayTest.h"

#include <cstdint>

namespace Character {
class CharacterBridge;
}

namespace Testing {

/// A play test that goes into battle. All but Fight and the card taps serve the dungeons too.
class BattleTest : public PlayTest {
protected:
    using Side = Character::CharacterType;

    /// From the main menu into a campaign battle.
    void Fight();
    /// Waits until the card of that slot can be paid for, and taps it.
    void SendSoldier(int slot = 1);
    /// From the running battle to its result dialog, by a blow that fells the other side's tower.
    void FinishCampaignBattle(bool win);
    /// Back to the main menu through the pause dialog.
    void QuitBattle();
    void WaitForModal(const std::string& name, double seconds = 10);
    void WaitForScreen(const std::string& name);

    /// In the order of arrival, so a side's tower comes first while it stands.
    static std::vector<Character::CharacterBridge*> Living(Side side);
    static Character::CharacterBridge& Tower(Side side) { return *Living(side).at(0); }
    /// Takes health through the unit's own handling of a hit; by default all of it.
    static void Strike(Character::CharacterBridge& unit, float damage = 1e30f);

    static int Gold();
    /// The values of each analytics event of that name, oldest first.
    std::vector<Platform::ValueMap> Events(std::string_view name) const;
    /// One field of each battle_end so far.
    std::vector<std::int64_t> Reported(std::string_view field = "win") const;
};

}  // namespace Testing
