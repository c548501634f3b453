/*
 * Asks the shared sound service for one unlooped effect at each enable, with the sound and delay
 * bound from its fields.
 */
#include "Scripts/Sound/PlaySoundObject.h"

#include "Engine/Scene/Fields.h"
#include "Scripts/Sound/SoundService.h"
#include "common/SingleBehaviour.h"

namespace Sound {

void PlaySoundObject::Bind(Engine::Fields& fields) {
    fields.Add("soundType", soundType);
    fields.Add("delayTime", delayTime);
}

void PlaySoundObject::OnEnable() {
    SingleBehaviour::Of<SoundService>().PlaySound(soundType, false, delayTime);
}

}  // namespace Sound
