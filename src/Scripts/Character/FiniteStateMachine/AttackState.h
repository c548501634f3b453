#pragma once

#include "Engine/Skeleton/AnimationState.h"
#include "Scripts/Character/DamageTransfer.h"
#include "Scripts/Character/FiniteStateMachine/CharacterState.h"

#include <map>
#include <string>

namespace Character {

class CharacterBehaviour;

/// One attack, of one stroke or a combo, and the rest after it. The hit falls at the animation's damage event; a combo
/// goes on for as long as a target is within reach.
class AttackState : public CharacterState {
public:
    Character::CharacterStateType CharacterStateType() const override { return Character::CharacterStateType::attack; }
    void EnterBehaviour(float dt, CharacterState* fromState) override;
    void ExitBehaviour(float dt, CharacterState* toState) override;
    void CheckExitTransition() override;
    bool CheckEnterTransition(CharacterState* fromState) override;

    bool EndAttack() const { return _endAttack; }
    /// False during the rest, which runs on even through the unit's death and into its next life.
    bool CanStartAttack() const { return _canStartAttack; }

protected:
    virtual void Attack();
    virtual void OnDamageEvent() = 0;
    virtual void OnRested() {}
    void OnEndAttack();
    CharacterBehaviour& Behaviour() const;

    DamageTransfer _damageTransfer;

private:
    void OnStart() override;
    void OnSetUpToAttack();
    void LoadDirection();
    void LoadAttackSpeed();
    void LoadDamage();
    void HandleAnimationEvent(Engine::TrackEntry& entry, const Engine::AnimationEvent& event);
    bool CanContinueCombo() const;
    void OnTriggerEndAttackEvent();
    void OnEndComboAttack();
    Engine::Task<> CountWaitBetweenAttack();

    /// The animation of each stroke, by its number; empty without a combo.
    std::map<int, std::string> _comboAttack;
    int _currentComboAttackIndex = 0;
    float _waitBetweenAttack = 0;
    bool _endAttack = false;
    bool _canStartAttack = true;
};

}  // namespace Character
