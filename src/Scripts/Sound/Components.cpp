/*
 * Adds the effect trigger and the service that it calls to the engine's registry together.
 */
#include "Scripts/Sound/Components.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Scripts/Sound/PlaySoundObject.h"
#include "Scripts/Sound/SoundService.h"

namespace Sound {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Add<PlaySoundObject, SoundService>();
}

}  // namespace Sound
