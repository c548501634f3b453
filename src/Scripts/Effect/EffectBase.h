#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Effect/EffectData.h"

namespace Character {
class CharacterBridge;
}

namespace Effect {

/// An effect that runs on one unit for a while: it applies itself on entry, counts its duration down and takes itself
/// back on exit. The unit's CharacterEffectBridge holds and ticks it.
class EffectBase {
public:
    virtual ~EffectBase() = default;

    virtual Effect::EffectType EffectType() const = 0;

    void InitData(const EffectData& data, Engine::Ref<Character::CharacterBridge> owner);
    /// Entering an effect that is running applies it once more.
    virtual void EnterStatus();
    void OnUpdate(float dt);
    void ExitStatus();

    /// The seconds that are left.
    float Duration() const { return _duration; }
    /// The seconds since the last trigger.
    float IntervalDuration() const { return _intervalDuration; }
    bool StatusStarted() const { return _statusStarted; }
    bool StatusExited() const { return _statusExited; }
    bool IsEndlessEffect() const { return _isEndlessEffect; }

protected:
    virtual void OnIntervalTrigger() {}
    virtual void OnEnterStatus() = 0;
    virtual void OnExitStatus() = 0;
    virtual void UpdateStatus(float) {}
    virtual void SetInterval() { _intervalDuration = 0; }

    Engine::Ref<Character::CharacterBridge> ownerCharacterBridge;
    EffectData effectData;

private:
    float _duration = 0;
    float _intervalDuration = 0;
    bool _statusStarted = false;
    bool _statusExited = false;
    bool _isEndlessEffect = false;
};

}  // namespace Effect
