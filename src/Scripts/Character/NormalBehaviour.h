#pragma once

#include "Scripts/Character/CharacterBehaviour.h"
#include "Scripts/Character/DamageTransfer.h"

namespace Character {

struct CharacterActions;

/// How soldiers, bosses and the pet fight: they march along the road towards the nearest opponent, turn to it when it
/// is close, and attack once it is within reach.
class NormalBehaviour final : public CharacterBehaviour {
public:
    /// The seconds between two searches for the nearest opponent.
    static constexpr float TIME_FIND_ENEMY = 0.25f;
    /// How far beyond its reach a unit leaves its lane to walk straight at the target.
    static constexpr float SEE_RANGE_ADD = 2;

    void InitData() override;
    void CalculateAction();
    void FindEnemy();
    /// The nearest living unit of the other side, and the later one in the registry of two as near.
    Engine::Ref<CharacterBridge> CheckNearestEnemy() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { CalculateAction(); }

    CharacterActions& Actions() const;
    void CheckCanFindEnemy(float dt);
    bool CheckEnemyDead() const;
    void CheckIfCanAttack();
    void Attack();
    void EstimateMovementTarget();
    void OnTakeDamageAction(const DamageTransfer& damageTransfer, const Resource::BigNumber& realDamageTaken);

    float _timerFindEnemy = 0;
};

}  // namespace Character
