#pragma once

#include "Engine/Skeleton/AnimationState.h"
#include "Scripts/Character/FiniteStateMachine/CharacterState.h"

// What every unit does when it is not attacking.
namespace Character {

/// Stands, until there is someone to strike or somewhere to go. Every other change of state passes through it.
class IdleState final : public CharacterState {
public:
    Character::CharacterStateType CharacterStateType() const override { return Character::CharacterStateType::idle; }
    void EnterBehaviour(float dt, CharacterState* fromState) override;
    void CheckExitTransition() override;
};

/// Walks where the movement input points.
class MoveState final : public CharacterState {
public:
    Character::CharacterStateType CharacterStateType() const override { return Character::CharacterStateType::run; }
    void EnterBehaviour(float dt, CharacterState* fromState) override;
    void UpdateBehaviour(float dt) override;
    void CheckExitTransition() override;
};

/// Falls, and then goes back to the pool. Only a new life leaves this state.
class DieState final : public CharacterState {
public:
    Character::CharacterStateType CharacterStateType() const override { return Character::CharacterStateType::die; }
    void EnterBehaviour(float dt, CharacterState* fromState) override;
    void ExitBehaviour(float dt, CharacterState* toState) override;

private:
    void OnCompleteAnim(Engine::TrackEntry&) { DisableCharacter(); }
    void DisableCharacter();

    Engine::TrackEntryPtr _trackEntry;
};

}  // namespace Character
