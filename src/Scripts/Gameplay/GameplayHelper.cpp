/*
 * Puts units, towers, backgrounds, pets and coins on the battlefield by building an asset key and
 * taking an object from the pool. The spawning functions share Spawn, which sets the position and
 * throws when the pool has nothing for the key. The Warm functions prepare the same assets ahead
 * of their first use.
 */
#include "Scripts/Gameplay/GameplayHelper.h"

#include "Engine/Application.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Scripts/Campaign/GoldDrop.h"
#include "Scripts/Character/Bullet.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/FiniteStateMachine/AttackRangeState.h"
#include "Scripts/Gameplay/GameplayConstant.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/Pet/Battle/PetBridge.h"
#include "Scripts/Pet/PetFigure.h"
#include "Scripts/Pooling/PoolService.h"
#include "common/SingleBehaviour.h"

#include <fmt/format.h>

#include <optional>

namespace GameplayHelper {

using Character::CharacterBridge;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

constexpr int FEWEST_COINS = 4;
constexpr int MOST_COINS = 5;

Pooling::PoolService& Pools() {
    return SingleBehaviour::Of<Pooling::PoolService>();
}

// Never returns without an object, so callers can use the reference unchecked.
SceneObject& Spawn(std::string_view key, Vec2 position) {
    const Ref<SceneObject> object = Pools().Spawn(std::string{key});
    if (!object) {
        throw Engine::ContentError(key, "there is no template of that name");
    }
    object->SetWorldPosition(position);
    return *object;
}

void SpawnCoin(Vec2 position, std::optional<Vec2> targetPosition) {
    SceneObject& coin = Spawn(GameplayConstant::GOLD_DROP, position);
    if (auto* drop = coin.GetComponent<Campaign::GoldDrop>()) {
        // With a target the coin is given that point; without one it is left to the coin's own
        // default.
        targetPosition ? drop->InitData(*targetPosition) : drop->InitData();
    } else {
        // A coin without the component that drives it goes straight back to the pool and does not
        // stay on the field.
        Pools().DeSpawn(coin);
    }
}

}  // namespace

Ref<CharacterBridge> SpawnCharacter(int characterId, Vec2 position) {
    return Spawn(fmt::format(GameplayConstant::CHARACTER_NAME, characterId), position).GetComponent<CharacterBridge>();
}

// The id is not used: each pet comes from the one shared template, and its own figure is not put
// on here.
Ref<Pet::PetBridge> SpawnPet(int, Vec2 position) {
    return Spawn(GameplayConstant::PET_NAME, position).GetComponent<Pet::PetBridge>();
}

Ref<CharacterBridge> SpawnTower(int ageId, Vec2 position) {
    return Spawn(fmt::format(GameplayConstant::TOWER_NAME, ageId), position).GetComponent<CharacterBridge>();
}

Ref<SceneObject> SpawnBackground(int backgroundId, Vec2 position) {
    return Spawn(fmt::format(GameplayConstant::BACKGROUND_NAME, backgroundId), position);
}

void SpawnGold(Vec2 position, bool split) {
    // The integer range leaves out its upper end, hence the + 1: Range(4, 6) gives 4 or 5 coins.
    // The count is drawn once, before the loop runs.
    for (int count = split ? Engine::App().Random().Range(FEWEST_COINS, MOST_COINS + 1) : 1; count > 0; --count) {
        SpawnCoin(position, std::nullopt);
    }
}

void SpawnGoldTower(Vec2 position, Vec2 targetPosition) {
    SpawnCoin(position, targetPosition);
}

void WarmCharacter(int characterId) {
    const std::string key = fmt::format(GameplayConstant::CHARACTER_NAME, characterId);
    Pools().Warm(key);
    // The bullet is looked up on the loaded template, so no unit has to be spawned for it. A unit
    // without an AttackRangeState in its tree has only itself warmed.
    if (const auto unit = LoadResourceService::LoadAsset<SceneObject>(key)) {
        if (const auto* shooter = unit->GetComponentInChildren<Character::AttackRangeState>()) {
            shooter->bulletSample->Warm();
        }
    }
}

void WarmPet(int petId) {
    Pools().Warm(std::string{GameplayConstant::PET_NAME});
    // The template wears one pet for all, so the figure of this one needs a stand-in.
    SceneObject& standIn = Engine::App().Scene().Create("pet_stand_in");
    // Inactive, because it exists only for warming and is not meant to appear in the scene.
    standIn.SetActive(false);
    Pet::LoadPetFigure(standIn.AddComponent<Engine::SkeletonAnimation>(), petId);
    Engine::App().Renderer().Warm(standIn);
    standIn.Destroy();
}

}  // namespace GameplayHelper
