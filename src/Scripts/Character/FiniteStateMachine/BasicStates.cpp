/*
 * Lets a unit stand, walk and die by playing the matching animation on entry and turning its input
 * into movement or requests. The exit checks only queue a state; the controller decides and makes
 * the change.
 */
#include "Scripts/Character/FiniteStateMachine/BasicStates.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"

namespace Character {

void IdleState::EnterBehaviour(float, CharacterState*) {
    Figure().PlayIdle();
}

// Only one request is made per step, death first and attack before movement. If the attack is
// refused during its rest, the unit stands still, even with movement input.
void IdleState::CheckExitTransition() {
    if (IsDead()) {
        characterStateController->EnqueueTransition(CharacterStateType::die);
    } else if (Actions().attack.value) {
        characterStateController->EnqueueTransition(CharacterStateType::attack);
    } else if (Actions().movement.Detected()) {
        characterStateController->EnqueueTransition(CharacterStateType::run);
    }
}

void MoveState::EnterBehaviour(float, CharacterState*) {
    Figure().PlayRun();
}

void MoveState::UpdateBehaviour(float dt) {
    const Engine::Vec2 direction = Actions().movement.value;
    const float speed = characterBridge->CharacterStatsBridge()->GetCurrentStatWithNormalValue(StatType::move_speed);
    // The input's length scales the step: direction (1, 0), speed 2 and dt 0.02 move the unit by
    // 0.04.
    characterBridge->Node().Position += direction * speed * dt;
    Figure().Face(direction.x);
}

// Does not look at the attack input. A walker that stops to strike goes to idle in one step and
// can attack from the next.
void MoveState::CheckExitTransition() {
    if (IsDead()) {
        characterStateController->EnqueueTransition(CharacterStateType::die);
    } else if (!Actions().movement.Detected()) {
        characterStateController->EnqueueTransition(CharacterStateType::idle);
    }
}

void DieState::EnterBehaviour(float, CharacterState*) {
    _trackEntry = Figure().PlayDie();
    if (_trackEntry) {
        _trackEntry->Complete.Add(this, &DieState::OnCompleteAnim);
    } else {
        DisableCharacter();
    }
}

void DieState::ExitBehaviour(float, CharacterState*) {
    // Taking the handle out makes a second exit harmless, and removing the listener keeps the end
    // of this animation from despawning a unit that has left the state.
    if (const auto entry = std::exchange(_trackEntry, nullptr)) {
        entry->Complete.Remove(this);
    }
}

void DieState::DisableCharacter() {
    characterBridge->DeSpawnCharacter();
}

}  // namespace Character
