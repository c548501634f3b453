/*
 * Gives each state its links to the unit, and short ways to its stats, input and figure.
 * SetCharacterBridge() must come first, since the helpers use the stored references unchecked.
 */
#include "Scripts/Character/FiniteStateMachine/CharacterState.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"

namespace Character {

void CharacterState::SetCharacterBridge(CharacterBridge& bridge) {
    characterBridge = bridge;
    // Read once, so the bridge must already know its controller by now.
    characterStateController = bridge.CharacterStateController();
}

bool CharacterState::IsDead() const {
    return characterBridge->CharacterStatsBridge()->IsDead();
}

CharacterActions& CharacterState::Actions() const {
    return characterStateController->characterActions;
}

CharacterSpineBridge& CharacterState::Figure() const {
    return *characterBridge->CharacterSpineBridge();
}

}  // namespace Character
