/*
 * Makes the component classes of units, their behaviour and states, towers, bosses, missiles and
 * damage areas known to the engine's registry. It is one function without state of its own, which
 * has to be called with the registry that is to hold them.
 */
#include "Scripts/Character/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Character/BossBridge.h"
#include "Scripts/Character/Bullet.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/CharacterEffectBridge.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/DamageDetector.h"
#include "Scripts/Character/FiniteStateMachine/AttackMeleeState.h"
#include "Scripts/Character/FiniteStateMachine/AttackRangeState.h"
#include "Scripts/Character/FiniteStateMachine/BasicStates.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"
#include "Scripts/Character/HealthBar.h"
#include "Scripts/Character/MissileLooks.h"
#include "Scripts/Character/NormalBehaviour.h"
#include "Scripts/Character/TowerBridge.h"
#include "Scripts/Character/TowerFence.h"
#include "Scripts/Character/TowerStatsBridge.h"

namespace Character {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<CharacterBridge, CharacterStatsBridge, CharacterDamageBridge, CharacterSpineBridge,
                 CharacterEffectBridge, HealthBar>();
    // A state is a component in its own right, so a new state class needs an entry here too.
    registry.Add<NormalBehaviour, CharacterStateController, IdleState, MoveState, DieState, AttackMeleeState,
                 AttackRangeState>();
    registry.Add<TowerBridge, TowerStatsBridge, TowerFence, BossBridge, BossStatsBridge>();
    // DamageDetector can stand here itself because its stay and exit hooks have empty bodies and
    // are not pure.
    registry.Add<BulletLinear, BulletCurve, Burst, TurnInFlight, DamageDetector>();
}

}  // namespace Character
