#pragma once

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"

namespace Character {

/// A monster of the boss dungeon. It fights like a soldier, but wears no side's colours.
class BossBridge final : public CharacterBridge {
public:
    void Initialize(Character::CharacterType characterType, float statMultiplier = 1) override;
    /// Call it before Initialize.
    void SetLevel(int level) { _level = level; }

private:
    void OnCreate() override;
    void OnCharacterDie(int instanceId);
};

/// A boss's stats, which go by its level. It starts without the player's effects.
class BossStatsBridge final : public CharacterStatsBridge {
public:
    void InitStats(float /*multiplier*/ = 1) override { LoadStats(); }
    void LoadStats();
};

}  // namespace Character
