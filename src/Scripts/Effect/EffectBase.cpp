/*
 * Drives an effect from entry to exit and leaves what it does to the subclass hooks. InitData has
 * to come before EnterStatus, which takes the duration from the stored data.
 */
#include "Scripts/Effect/EffectBase.h"

namespace Effect {

void EffectBase::InitData(const EffectData& data, Engine::Ref<Character::CharacterBridge> owner) {
    effectData = data;
    ownerCharacterBridge = std::move(owner);
}

void EffectBase::EnterStatus() {
    _duration = effectData.effectDuration;
    _isEndlessEffect = _duration == EffectConstant::DURATION_ENDLESS;
    SetInterval();
    _statusStarted = true;
    _statusExited = false;
    OnEnterStatus();
}

void EffectBase::OnUpdate(float dt) {
    if (!_statusStarted || _statusExited) {
        return;
    }
    // DURATION_ENDLESS is -1, already below zero, so without this flag an endless effect would end
    // on its first update.
    if (!_isEndlessEffect) {
        _duration -= dt;
    }
    UpdateStatus(dt);
    if (effectData.effectInterval > 0) {
        if (_intervalDuration >= effectData.effectInterval) {
            SetInterval();
            OnIntervalTrigger();
        } else {
            _intervalDuration += dt;
        }
    }
    if (!_isEndlessEffect && _duration <= 0) {
        ExitStatus();
    }
}

void EffectBase::ExitStatus() {
    _statusExited = true;
    OnExitStatus();
}

}  // namespace Effect
