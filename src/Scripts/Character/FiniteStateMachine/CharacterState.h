#pragma once

#include "Engine/Scene/Component.h"

namespace Character {

class CharacterBridge;
class CharacterSpineBridge;
class CharacterStateController;
struct CharacterActions;

/// No state is of the type `hurt`: the flash of a wound is laid over whatever the unit does.
enum class CharacterStateType { attack, die, hurt, idle, run };

/// One thing that a unit can be doing. Each state is a component on the controller's object or below it. The states
/// that the hooks are given may be null.
class CharacterState : public Engine::Component {
public:
    virtual Character::CharacterStateType CharacterStateType() const = 0;
    virtual void SetCharacterBridge(CharacterBridge& bridge);

    virtual void EnterBehaviour(float /*dt*/, CharacterState* /*fromState*/) {}
    virtual void PreUpdateBehaviour(float /*dt*/) {}
    virtual void UpdateBehaviour(float /*dt*/) {}
    virtual void PostUpdateBehaviour(float /*dt*/) {}
    virtual void ExitBehaviour(float /*dt*/, CharacterState* /*toState*/) {}

    /// Queues with the controller the state that should follow, if any.
    virtual void CheckExitTransition() {}
    virtual bool CheckEnterTransition(CharacterState* /*fromState*/) { return true; }

protected:
    bool IsDead() const;
    CharacterActions& Actions() const;
    CharacterSpineBridge& Figure() const;

    Engine::Ref<CharacterBridge> characterBridge;
    Engine::Ref<CharacterStateController> characterStateController;
};

}  // namespace Character
