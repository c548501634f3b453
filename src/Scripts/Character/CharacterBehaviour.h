#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Character {

class CharacterBridge;

/// The mind of a unit: it picks a target, and asks the state machine to walk or to attack.
class CharacterBehaviour : public Engine::Component {
public:
    /// Each unit's reach differs from its stat by up to this, so that those of one kind do not stand on one spot.
    static constexpr float ATTACK_DISTANCE_MODIFY = 0.5f;

    void SetCharacterBridge(CharacterBridge& bridge);
    virtual void InitData() = 0;

    /// The current target; may be empty.
    const Engine::Ref<CharacterBridge>& Enemy() const { return _enemy; }
    float AttackDistance() const { return _attackDistance; }
    /// Draws a new reach around `value`.
    void SetAttackDistance(float value);

    /// From the unit to its Enemy, which it must have.
    Engine::Vec2 OffsetToEnemy() const;
    bool CheckIfCurrentEnemyInRange() const;
    bool CheckIfInRangeAttack(Engine::Vec2 position) const;
    /// The end of the unit's reach to its right.
    Engine::Vec2 PositionWithMaxAttackRange() const;

protected:
    Engine::Vec2 OwnPosition() const;

    Engine::Ref<CharacterBridge> characterBridge;
    Engine::Ref<CharacterBridge> _enemy;

private:
    float _attackDistance = 0;
};

}  // namespace Character
