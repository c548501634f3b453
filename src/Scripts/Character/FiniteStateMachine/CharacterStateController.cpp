/*
 * Holds one state per type and drives the current one in fixed steps. OnCreate() registers the
 * states and enters the initial one; from then on each FixedUpdate() updates the input history,
 * lets the current state queue requests, takes the first acceptable one and updates whichever
 * state is then current.
 */
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Scripts/Character/CharacterBridge.h"

namespace Character {
namespace {
constexpr float STEP = Engine::Clock::FIXED_STEP;
}

void CharacterStateController::Bind(Engine::Fields& fields) {
    fields.Add("initialState", initialState);
}

void CharacterStateController::SetCharacterBridge(CharacterBridge& bridge) {
    _characterBridge = bridge;
}

void CharacterStateController::OnCreate() {
    for (CharacterState* state : Node().GetComponentsInChildren<CharacterState>()) {
        // The first state of each type wins. A later one of the same type gets neither a slot nor
        // its bridge.
        if (!GetDefaultState(state->CharacterStateType())) {
            SetDefaultState(state->CharacterStateType(), state);
            state->SetCharacterBridge(*_characterBridge);
        }
    }
    InitData();
}

void CharacterStateController::InitData() {
    if (currentState && currentState->IsEnabled()) {
        currentState->ExitBehaviour(0, nullptr);
    }
    currentState = initialState && initialState->IsEnabled() ? initialState : nullptr;
    if (currentState) {
        // The initial state is left before it is entered, even if it was never entered or has just
        // been left above. ExitBehaviour() must therefore bear being called without a matching
        // entry, and twice in a row.
        currentState->ExitBehaviour(0, nullptr);
        currentState->EnterBehaviour(0, currentState.Get());
    }
    characterActions.Reset();
}

const Engine::Ref<CharacterState>& CharacterStateController::GetDefaultState(CharacterStateType type) const {
    // The enum's value is the index, from attack at 0 to run at 4. The array ends at run, so a
    // type declared after it would make at() throw.
    return _states.at(static_cast<std::size_t>(type));
}

void CharacterStateController::SetDefaultState(CharacterStateType type, Engine::Ref<CharacterState> state) {
    _states.at(static_cast<std::size_t>(type)) = std::move(state);
}

bool CharacterStateController::EnqueueTransition(CharacterStateType type) {
    if (!GetState(type)) {
        return false;
    }
    _transitionsQueue.push_back(type);
    return true;
}

void CharacterStateController::ForceState(const Engine::Ref<CharacterState>& state) {
    if (state) {
        ChangeState(*state);
    }
}

void CharacterStateController::FixedUpdate() {
    characterActions.Update(STEP);
    CharacterState* state = currentState.Get();
    if (!state || !state->IsActiveAndEnabled()) {
        return;
    }
    state->CheckExitTransition();
    if (CharacterState* next = TakeTransition()) {
        OnStateChange.Invoke(*state, *next);
        ChangeState(*next);
        OnAfterStageChange.Invoke(*state, *next);
    }
    // Read again rather than through `state`, so a state entered in this step also gets its first
    // update in it.
    currentState->PreUpdateBehaviour(STEP);
    currentState->UpdateBehaviour(STEP);
    currentState->PostUpdateBehaviour(STEP);
}

// Requests are tried in the order they came, and the rest are dropped, not kept for the next step.
// With attack and run queued during an attack's rest, attack refuses and run is taken.
CharacterState* CharacterStateController::TakeTransition() {
    CharacterState* accepted = nullptr;
    for (std::size_t i = 0; !accepted && i < _transitionsQueue.size(); ++i) {
        CharacterState* wanted = GetState(_transitionsQueue[i]).Get();
        if (wanted && wanted->IsEnabled() && wanted->CheckEnterTransition(currentState.Get())) {
            accepted = wanted;
        }
    }
    _transitionsQueue.clear();
    return accepted;
}

void CharacterStateController::ChangeState(CharacterState& next) {
    // The new state is current before either hook runs, so a hook that asks for CurrentState()
    // gets the one being entered.
    _previousState = std::exchange(currentState, &next);
    if (_previousState) {
        _previousState->ExitBehaviour(STEP, &next);
    }
    next.EnterBehaviour(STEP, _previousState.Get());
}

}  // namespace Character
