/*
 * Tints a group of sprites red when the tower in its branch takes damage, then fades them back to
 * white. The tower and the sprites are looked up once in OnCreate, and the damage event is
 * listened to only while the component is enabled.
 */
#include "Scripts/Character/TowerFence.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Character/CharacterDamageBridge.h"
#include "Scripts/Character/TowerBridge.h"
#include "Scripts/Utils/CustomUtilities.h"

namespace Character {
namespace {
constexpr float FLASH_TIME = 0.25f;
}

void TowerFence::OnCreate() {
    _towerBridge = CustomUtilities::GetComponentInBranch<TowerBridge>(*this);
    const auto sprites = Node().GetComponentsInChildren<Engine::SpriteRenderer>();
    _fences.assign(sprites.begin(), sprites.end());
}

void TowerFence::OnEnable() {
    _towerBridge->CharacterDamageBridge()->OnTakenDamageAction.Add(this, &TowerFence::OnTakeDamageAction);
}

void TowerFence::OnDisable() {
    _towerBridge->CharacterDamageBridge()->OnTakenDamageAction.Remove(this);
}

void TowerFence::OnTakeDamageAction(const DamageTransfer&, const Resource::BigNumber&) {
    for (const auto& fence : _fences) {
        // A fade left over from the previous hit would otherwise go on writing the colour
        // alongside the new one.
        Engine::Tweens::KillAll(*fence);
        fence->Color = {1, 0, 0, 1};
        Engine::Tweens::Tint(*fence, {1, 1, 1, 1}, FLASH_TIME).SetEase(Engine::Ease::linear);
    }
}

}  // namespace Character
