/*
 * Turns the damage event of an attack animation into a missile and a sound, within the cycle that
 * AttackState runs. The base class fills _damageTransfer and calls Attack() for each stroke; the
 * animation's event then reaches OnDamageEvent(), which launches a missile from the pool with that
 * record.
 */
#include "Scripts/Character/FiniteStateMachine/AttackRangeState.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Character/Bullet.h"
#include "Scripts/Character/CharacterBehaviour.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/FiniteStateMachine/CharacterActions.h"
#include "Scripts/Pooling/PoolService.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

#include <algorithm>
#include <array>

namespace Character {
namespace {

using enum Sound::SoundType;

constexpr std::array GUN_CHARACTERS{10402, 10702, 10802, 10902};
constexpr std::array CANON_CHARACTERS{10703, 10803, 10903, 11003};
constexpr std::array LASER_CHARACTERS{11102, 11103};
constexpr std::array BOW_SOUNDS{sound_bow, sound_bow_2, sound_bow_3, sound_bow_4};

// The lists are tried in order, and an id found in none of them counts as a bow: 10402 gives the
// gun, 11102 the laser, 10401 one of the four bow sounds at random.
Sound::SoundType ShotSound(int characterId) {
    const auto isAmong = [=](const auto& ids) { return std::ranges::count(ids, characterId) > 0; };
    if (isAmong(GUN_CHARACTERS)) {
        return sound_gun;
    }
    if (isAmong(CANON_CHARACTERS)) {
        return sound_canon;
    }
    if (isAmong(LASER_CHARACTERS)) {
        return sound_laser;
    }
    return BOW_SOUNDS[Engine::App().Random().Range(0, static_cast<int>(BOW_SOUNDS.size()))];
}

}  // namespace

void AttackRangeState::Bind(Engine::Fields& fields) {
    fields.Add("bulletSample", bulletSample);
    fields.Add("shootPosition", shootPosition);
}

// Without an enemy no animation starts, so no Complete would ever end the attack. Ending it here
// lets CheckExitTransition() send the unit to idle, and the rest is counted as after a real shot.
void AttackRangeState::Attack() {
    if (Behaviour().Enemy()) {
        AttackState::Attack();
    } else {
        OnEndAttack();
    }
}

void AttackRangeState::OnDamageEvent() {
    FireBullet();
    PlaySound();
}

// Does nothing after an ordinary attack, because _endAttack stays true until the state is entered
// again. Only when it has been re-entered during the rest, and attack is wanted, does it end that
// attack and begin another rest.
void AttackRangeState::OnRested() {
    if (!EndAttack() && Actions().attack.value) {
        OnEndAttack();
    }
}

void AttackRangeState::FireBullet() {
    // The target is the one LoadDamage() recorded when the stroke began, not whoever is the enemy
    // now. If it is null no missile is spawned.
    if (const CharacterBridge* target = _damageTransfer.specificTarget.Get()) {
        const Engine::Vec2 aim = target->GetShouldBeHitPosition(true, characterBridge->GetShouldBeHitPosition());
        const auto missile = SingleBehaviour::Of<Pooling::PoolService>().Spawn(bulletSample->Node());
        missile->SetWorldPosition(shootPosition->WorldPosition());
        missile->GetComponent<Bullet>()->Launch(aim, _damageTransfer, Behaviour().AttackDistance());
    }
}

void AttackRangeState::PlaySound() const {
    SingleBehaviour::Of<Sound::SoundService>().PlaySound(ShotSound(characterBridge->characterId));
}

}  // namespace Character
