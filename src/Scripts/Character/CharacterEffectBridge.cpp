/*
 * Runs a unit's timed effects in a map keyed by type and source id. ActiveEffect finds or creates
 * the effect, gives it its values, stores it and enters it; from then on each fixed step ticks it,
 * or drops it once it has exited. The removing methods take an effect out of the map before they
 * end it, so code that its exit sets off no longer finds it there.
 */
#include "Scripts/Character/CharacterEffectBridge.h"

#include "Engine/Core/Clock.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Effect/EffectHelper.h"

#include <utility>

namespace Character {

using Effect::EffectBase;
using Effect::EffectType;

namespace {

/// One that has run out has given its value back already.
void End(EffectBase& effect) {
    if (!effect.StatusExited()) {
        effect.ExitStatus();
    }
}

}  // namespace

void CharacterEffectBridge::SetCharacterBridge(CharacterBridge& bridge) {
    _characterBridge = bridge;
}

void CharacterEffectBridge::AddEffects(const std::vector<Effect::EffectData>& effects) {
    for (const Effect::EffectData& effect : effects) {
        ActiveEffect(effect, _characterBridge->GetIDInstance());
    }
}

void CharacterEffectBridge::ActiveEffect(const Effect::EffectData& effect, int instanceId) {
    std::shared_ptr<EffectBase> running = TryGetCurrentEffect(effect.effectType, instanceId);
    if (!running) {
        running = EffectHelper::CreateAndGetEffect(effect.effectType);
    }
    // Still null if the helper has no effect to give for the type; then nothing is stored or
    // started.
    if (running) {
        running->InitData(effect, _characterBridge);
        // Stored before it is entered, so that whatever EnterStatus sets off can already find it.
        AddEffect(effect.effectType, instanceId, running);
        running->EnterStatus();
    }
}

std::shared_ptr<EffectBase> CharacterEffectBridge::TryGetCurrentEffect(EffectType type, int instanceId) const {
    const auto found = _effects.find({type, instanceId});
    return found == _effects.end() ? nullptr : found->second;
}

void CharacterEffectBridge::AddEffect(EffectType type, int instanceId, std::shared_ptr<EffectBase> effect) {
    _effects[{type, instanceId}] = std::move(effect);
}

void CharacterEffectBridge::RemoveEffect(EffectType type, int instanceId) {
    if (const auto entry = _effects.extract({type, instanceId})) {
        End(*entry.mapped());
    }
}

void CharacterEffectBridge::RemoveAllEffect() {
    // The exchange leaves _effects empty before the first exit, so an exit that calls back into
    // this class cannot disturb the loop.
    for (const auto& [key, effect] : std::exchange(_effects, {})) {
        End(*effect);
    }
}

void CharacterEffectBridge::FixedUpdate() {
    if (_effects.empty()) {
        return;
    }
    // A copy, because a tick may start and end effects.
    for (const auto snapshot = _effects; const auto& [key, effect] : snapshot) {
        if (effect->StatusStarted() && effect->StatusExited()) {
            // The key belongs to the snapshot, so it outlives the erased entry.
            _effects.erase(key);
        } else {
            effect->OnUpdate(Engine::Clock::FIXED_STEP);
        }
    }
}

}  // namespace Character
