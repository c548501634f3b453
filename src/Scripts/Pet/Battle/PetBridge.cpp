/*
 * Sets up a pet in two steps: Initialize stores the side, then InitData passes the id to the stats
 * and the figure, where present, before reloading.
 */
#include "Scripts/Pet/Battle/PetBridge.h"

#include "Scripts/Pet/Battle/PetSpineBridge.h"
#include "Scripts/Pet/Battle/PetStatsBridge.h"

namespace Pet {

void PetBridge::Initialize(Character::CharacterType characterType, float) {
    _characterType = characterType;
}

void PetBridge::InitData(int petId) {
    if (const auto stats = GetCharacterStatsBridge<PetStatsBridge>()) {
        stats->InitData(petId);
    }
    if (const auto figure = GetCharacterSpineBridge<PetSpineBridge>()) {
        figure->InitData(petId);
    }
    ReloadData();
}

}  // namespace Pet
