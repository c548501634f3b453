#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Character {
class CharacterBridge;
}

namespace Pet {
class PetBridge;
}

/// Takes the objects of a battle from their pools and puts them on the field, active. The caller initialises a unit and
/// enters it in its side's registry. An id without a template is a ContentError.
namespace GameplayHelper {

Engine::Ref<Character::CharacterBridge> SpawnCharacter(int characterId, Engine::Vec2 position);
/// Every pet comes from one template; its InitData makes it the one that was called.
Engine::Ref<Pet::PetBridge> SpawnPet(int petId, Engine::Vec2 position);
Engine::Ref<Character::CharacterBridge> SpawnTower(int ageId, Engine::Vec2 position);
Engine::Ref<Engine::SceneObject> SpawnBackground(int backgroundId, Engine::Vec2 position);

/// Four or five coins that scatter, or one without `split`.
void SpawnGold(Engine::Vec2 position, bool split = true);
/// One coin that jumps to the target.
void SpawnGoldTower(Engine::Vec2 position, Engine::Vec2 targetPosition);

/// Reads and rasterises a unit and its missiles now, so that its first appearance does not stall the battle.
void WarmCharacter(int characterId);
/// The same for a pet that may be called.
void WarmPet(int petId);

}  // namespace GameplayHelper
