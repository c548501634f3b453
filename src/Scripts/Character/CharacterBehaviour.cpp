/*
 * Measures a unit's reach and the way to its target, from the positions that the two bridges
 * report; the unit's own bridge must be set before any measuring.
 */
#include "Scripts/Character/CharacterBehaviour.h"

#include "Engine/Application.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Utils/CustomUtilities.h"

namespace Character {

using Engine::Vec2;

void CharacterBehaviour::SetCharacterBridge(CharacterBridge& bridge) {
    characterBridge = bridge;
}

void CharacterBehaviour::SetAttackDistance(float value) {
    // One draw per call: a value of 5 gives a reach between 4.5 and 5.5, kept until the next call.
    _attackDistance = Engine::App().Random().Range(value - ATTACK_DISTANCE_MODIFY, value + ATTACK_DISTANCE_MODIFY);
}

Vec2 CharacterBehaviour::OwnPosition() const {
    return characterBridge->GetCharacterPosition();
}

Vec2 CharacterBehaviour::OffsetToEnemy() const {
    const Vec2 own = OwnPosition();
    // Passes its own position along, since a target may choose its point by who asks.
    return _enemy->GetCharacterPosition(true, own) - own;
}

bool CharacterBehaviour::CheckIfCurrentEnemyInRange() const {
    return _enemy && CheckIfInRangeAttack(_enemy->GetCharacterPosition(true, OwnPosition()));
}

bool CharacterBehaviour::CheckIfInRangeAttack(Vec2 position) const {
    return CustomUtilities::IsCloseTo(OwnPosition(), position, _attackDistance);
}

Vec2 CharacterBehaviour::PositionWithMaxAttackRange() const {
    return OwnPosition() + Vec2{_attackDistance, 0};
}

}  // namespace Character
