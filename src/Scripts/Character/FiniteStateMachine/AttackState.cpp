/*
 * Runs an attack stroke by stroke and then a timed rest. EnterBehaviour() starts the first stroke;
 * each one turns the unit, reloads speed and damage, and plays its animation, whose events and
 * completion lead either to the next stroke or to OnEndAttack(). Two flags carry the result:
 * _endAttack lets the state be left, and _canStartAttack keeps it from being entered until the
 * rest is over.
 */
#include "Scripts/Character/FiniteStateMachine/AttackState.h"

#include "Engine/Async/Waits.h"
#include "Scripts/Character/CharacterBehaviour.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"

namespace Character {

void AttackState::OnStart() {
    // The map sorts the strokes by number, whatever order the figure lists them in; of two with
    // the same number the later one stays.
    for (const auto& [number, anim] : Figure().comboAttacks) {
        _comboAttack[number] = anim;
    }
}

CharacterBehaviour& AttackState::Behaviour() const {
    return *characterBridge->CharacterBehaviour();
}

// A refusal is not remembered, as the controller empties its queue at each decision. The idle
// state asks again at every step while attack is wanted.
bool AttackState::CheckEnterTransition(CharacterState*) {
    return _canStartAttack && Behaviour().Enemy();
}

// Losing the target does not cut a stroke short: only death or the end of the attack leads out.
void AttackState::CheckExitTransition() {
    if (IsDead()) {
        characterStateController->EnqueueTransition(CharacterStateType::die);
    } else if (_endAttack) {
        characterStateController->EnqueueTransition(CharacterStateType::idle);
    }
}

void AttackState::EnterBehaviour(float, CharacterState*) {
    Figure().OnAnimationEvent.Add(this, &AttackState::HandleAnimationEvent);
    Actions().attack.value = false;
    // Has to be cleared before OnSetUpToAttack(): with no animation to play, Attack() ends at once
    // and sets it to true, and clearing it afterwards would leave the unit stuck in this state.
    _endAttack = false;
    _currentComboAttackIndex = _comboAttack.empty() ? 0 : _comboAttack.begin()->first;
    OnSetUpToAttack();
}

void AttackState::ExitBehaviour(float, CharacterState*) {
    Figure().OnAnimationEvent.Remove(this);
}

void AttackState::OnSetUpToAttack() {
    LoadDirection();
    LoadAttackSpeed();
    LoadDamage();
    Attack();
}

void AttackState::LoadDirection() {
    if (Behaviour().Enemy()) {
        Figure().Face(Behaviour().OffsetToEnemy().x);
    }
}

void AttackState::LoadAttackSpeed() {
    _waitBetweenAttack = characterBridge->CharacterStatsBridge()->GetCurrentStatWithNormalValue(StatType::attack_speed);
}

// Filled anew for each stroke, so a combo picks up changes of the attack stat and of the enemy
// between strokes, while a single stroke keeps the target it began with.
void AttackState::LoadDamage() {
    _damageTransfer = {.damageStat = characterBridge->CharacterStatsBridge()->GetCurrentStat(StatType::attack),
                       .sourceDamage = characterBridge,
                       .specificTarget = Behaviour().Enemy()};
}

void AttackState::Attack() {
    const Engine::TrackEntryPtr entry = _comboAttack.empty()
                                            ? Figure().PlayAttack()
                                            : Figure().PlayAnimation(_comboAttack.at(_currentComboAttackIndex), false);
    if (entry) {
        entry->Complete.Add(this, [this](Engine::TrackEntry&) { OnEndComboAttack(); });
    } else {
        OnEndAttack();
    }
}

void AttackState::HandleAnimationEvent(Engine::TrackEntry&, const Engine::AnimationEvent& event) {
    if (event.Name == Figure().damageEvent) {
        OnDamageEvent();
    } else if (event.Name == Figure().endAttackEvent) {
        OnTriggerEndAttackEvent();
    }
}

bool AttackState::CanContinueCombo() const {
    // Numbers may have gaps: with strokes 1, 3 and 4, the one after 1 is 3, and after 4 there is
    // none.
    return _comboAttack.upper_bound(_currentComboAttackIndex) != _comboAttack.end() &&
           Behaviour().CheckIfCurrentEnemyInRange();
}

// Lets a combo skip the tail of a stroke. The last stroke, or one whose enemy is out of range,
// ignores the event and plays on until Complete.
void AttackState::OnTriggerEndAttackEvent() {
    if (CanContinueCombo()) {
        OnEndComboAttack();
    }
}

void AttackState::OnEndComboAttack() {
    if (!IsDead() && CanContinueCombo()) {
        _currentComboAttackIndex = _comboAttack.upper_bound(_currentComboAttackIndex)->first;
        OnSetUpToAttack();
    } else {
        OnEndAttack();
    }
}

void AttackState::OnEndAttack() {
    _endAttack = true;
    _canStartAttack = false;
    CountWaitBetweenAttack().Forget();
}

Engine::Task<> AttackState::CountWaitBetweenAttack() {
    co_await Engine::Delay(_waitBetweenAttack);
    // Set before OnRested(), because an override may call OnEndAttack(), which closes the gate
    // again for a new rest. In the other order this line would open it at once.
    _canStartAttack = true;
    OnRested();
}

}  // namespace Character
