/*
 * Decides for a unit whom to fight and whether to walk or strike, and answers its wounds with
 * sound and animation. CalculateAction() keeps a target, searching again when a timer runs out or
 * the target dies, and writes its decision into the controller's characterActions. The state
 * machine reads the wishes from there, so nothing here changes a state directly.
 */
#include "Scripts/Character/NormalBehaviour.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/CharacterSpineBridge.h"
#include "Scripts/Character/CharacterStatsBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterStateController.h"
#include "Scripts/Gameplay/ManagerModeBase.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

#include <cmath>

namespace Character {

using Engine::Vec2;
using Sound::SoundType;

namespace {
constexpr float SIGHT = 5000;
constexpr float SHORTEST_STEP = 1e-5f;
}  // namespace

void NormalBehaviour::OnEnable() {
    if (const auto& damage = characterBridge->CharacterDamageBridge()) {
        damage->OnTakenDamageAction.Add(this, &NormalBehaviour::OnTakeDamageAction);
    }
}

void NormalBehaviour::OnDisable() {
    if (const auto& damage = characterBridge->CharacterDamageBridge()) {
        damage->OnTakenDamageAction.Remove(this);
    }
}

void NormalBehaviour::InitData() {
    _enemy = nullptr;
    // The range is read from the stats here and not at every step, so a later change of the stat
    // does not reach the attack distance by itself.
    SetAttackDistance(characterBridge->CharacterStatsBridge()->GetCurrentStatWithNormalValue(StatType::attack_range));
}

CharacterActions& NormalBehaviour::Actions() const {
    return characterBridge->CharacterStateController()->characterActions;
}

void NormalBehaviour::CalculateAction() {
    CheckCanFindEnemy(Engine::Clock::FIXED_STEP);
    if (!_enemy) {
        Actions().movement.value = {};
    } else if (CheckEnemyDead()) {
        // The wish to attack was for the fallen one, and the next may be anywhere on the field.
        Actions().attack.value = false;
        // The new target is acted on only at the next call; until then the movement input keeps
        // its last value.
        FindEnemy();
    } else {
        CheckIfCanAttack();
    }
}

// Between searches the unit keeps its target, even if another one comes nearer. The timer is also
// restarted by the search that follows a target's death.
void NormalBehaviour::CheckCanFindEnemy(float dt) {
    if (_timerFindEnemy <= 0) {
        FindEnemy();
    } else {
        _timerFindEnemy -= dt;
    }
}

bool NormalBehaviour::CheckEnemyDead() const {
    return _enemy->CharacterStatsBridge()->IsDead();
}

void NormalBehaviour::FindEnemy() {
    _enemy = CheckNearestEnemy();
    _timerFindEnemy = TIME_FIND_ENEMY;
}

Engine::Ref<CharacterBridge> NormalBehaviour::CheckNearestEnemy() const {
    const auto& manager = Gameplay::ManagerModeBase::instance();
    if (!manager) {
        return nullptr;
    }
    const bool isAlly = characterBridge->CharacterType() == CharacterType::ally;
    const Vec2 own = OwnPosition();
    CharacterBridge* nearest = nullptr;
    // Distances are compared squared, which spares a root for each unit. The search starts from
    // the limit of sight, so units farther than 5000 are never chosen.
    float nearestSquared = SIGHT * SIGHT;
    for (const auto& [key, unit] : isAlly ? manager->aliveEnemies : manager->aliveAllies) {
        if (CharacterBridge* candidate = unit.Get()) {
            const Vec2 offset = candidate->GetCharacterPosition(true, own) - own;
            const float squared = glm::dot(offset, offset);
            // With `<=`, a unit exactly at the limit still counts, and of two equally near the one
            // met later wins. The dead are passed over even while they are listed.
            if (squared <= nearestSquared && !candidate->CharacterStatsBridge()->IsDead()) {
                nearest = candidate;
                nearestSquared = squared;
            }
        }
    }
    return nearest;
}

void NormalBehaviour::CheckIfCanAttack() {
    if (CheckIfCurrentEnemyInRange()) {
        Attack();
    } else {
        // Withdraws a wish left from when the enemy was in range; otherwise the idle state would
        // go on asking to attack instead of walking.
        Actions().attack.value = false;
        EstimateMovementTarget();
    }
}

void NormalBehaviour::Attack() {
    CharacterActions& actions = Actions();
    actions.movement.value = {};
    actions.attack.value = true;
}

void NormalBehaviour::EstimateMovementTarget() {
    const Vec2 offset = OffsetToEnemy();
    Vec2& movement = Actions().movement.value;
    // Far off along x the unit walks level and ignores the difference in height; closer, it heads
    // straight for the enemy. If the limit came to 150, an offset of (300, 40) would give (1, 0),
    // and one of (30, 40) would give (0.6, 0.8).
    if (std::abs(offset.x) > AttackDistance() + SEE_RANGE_ADD) {
        movement = {offset.x > 0 ? 1 : -1, 0};
    } else {
        const float length = glm::length(offset);
        // When the two positions all but coincide there is no direction to take, and dividing by a
        // length of zero would put NaN into the movement and then into the unit's position.
        movement = length < SHORTEST_STEP ? Vec2{0} : offset / length;
    }
}

void NormalBehaviour::OnTakeDamageAction(const DamageTransfer&, const Resource::BigNumber&) {
    auto& sounds = SingleBehaviour::Of<Sound::SoundService>();
    // A fatal blow gets the death sound alone. Returning here keeps the hurt animation off a dying
    // figure.
    if (characterBridge->CharacterStatsBridge()->IsDead()) {
        sounds.PlaySound(SoundType::on_dead);
        return;
    }
    characterBridge->CharacterSpineBridge()->PlayHurt();
    sounds.PlaySound(Engine::App().Random().Range(0, 2) == 0 ? SoundType::impact_flesh_2 : SoundType::impact_flesh);
}

}  // namespace Character
