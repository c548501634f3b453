/*
 * Delivers a melee hit to the target and plays a sound if DeliverToTarget reports success, so a
 * refused hit stays silent.
 */
#include "Scripts/Character/FiniteStateMachine/AttackMeleeState.h"

#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

#include <algorithm>
#include <array>

namespace Character {
namespace {
constexpr std::array CLUB_CHARACTERS{10101, 10};
}

void AttackMeleeState::DealDamage() {
    if (DeliverToTarget(_damageTransfer)) {
        PlaySound();
    }
}

void AttackMeleeState::PlaySound() const {
    using enum Sound::SoundType;
    auto& sounds = SingleBehaviour::Of<Sound::SoundService>();
    // The listed ids get a sound of their own; other units get one of two, drawn anew for each
    // hit.
    if (std::ranges::count(CLUB_CHARACTERS, characterBridge->characterId) > 0) {
        sounds.PlaySound(sound_melee_10101);
    } else {
        sounds.PlaySound(Engine::App().Random().Range(0, 2) == 0 ? sound_melee_1 : sound_melee);
    }
}

}  // namespace Character
