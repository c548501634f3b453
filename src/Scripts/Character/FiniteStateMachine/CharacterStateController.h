#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Character/FiniteStateMachine/CharacterActions.h"
#include "Scripts/Character/FiniteStateMachine/CharacterState.h"

#include <array>
#include <vector>

namespace Character {

/// Runs one state of a unit at a time, and changes it at most once in a fixed step. In a template it comes after the
/// unit's CharacterBridge and its figure, because it enters the first state as soon as it is created.
class CharacterStateController final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;
    void SetCharacterBridge(CharacterBridge& bridge);
    /// Goes back to the initial state, with no input.
    void InitData();

    /// Asks for the state of that type at the next decision. False when the unit has none.
    bool EnqueueTransition(CharacterStateType type);
    /// Changes the state at once, without asking either state and without the events.
    void ForceState(const Engine::Ref<CharacterState>& state);

    const Engine::Ref<CharacterState>& GetDefaultState(CharacterStateType type) const;
    void SetDefaultState(CharacterStateType type, Engine::Ref<CharacterState> state);
    const Engine::Ref<CharacterState>& GetState(CharacterStateType type) const { return GetDefaultState(type); }
    const Engine::Ref<CharacterState>& CurrentState() const { return currentState; }
    const Engine::Ref<CharacterState>& PreviousState() const { return _previousState; }

    CharacterActions characterActions;
    /// From and to; raised before the old state is left, and after the new one has been entered.
    Engine::Event<CharacterState&, CharacterState&> OnStateChange;
    Engine::Event<CharacterState&, CharacterState&> OnAfterStageChange;

private:
    void OnCreate() override;
    void OnEnable() override { characterActions.Reset(); }
    void FixedUpdate() override;
    CharacterState* TakeTransition();
    void ChangeState(CharacterState& next);

    /// An object with a state; the first state on it is taken.
    Engine::Ref<CharacterState> initialState;

    Engine::Ref<CharacterState> currentState;
    Engine::Ref<CharacterState> _previousState;
    std::array<Engine::Ref<CharacterState>, static_cast<std::size_t>(CharacterStateType::run) + 1> _states;
    std::vector<CharacterStateType> _transitionsQueue;
    Engine::Ref<CharacterBridge> _characterBridge;
};

}  // namespace Character
