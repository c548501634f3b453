#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

#include <set>

namespace Character {

class CharacterBridge;
class IDamageable;

/// An area of effect: it reports what can be hit as it enters, stays in and leaves the TriggerBox of its object, each
/// at most once in a fixed step.
class DamageDetector : public Engine::Component {
public:
    Engine::Event<IDamageable&> OnEnterActionEvent;
    Engine::Event<IDamageable&, Engine::SceneObject&> OnEnterActionEventWithTransformEvent;
    /// The unit is empty for something that can be hit but is no unit.
    Engine::Event<IDamageable&, Engine::Ref<CharacterBridge>> OnEnterActionWithCharacterBridgeEvent;

protected:
    void OnCreate() override;
    virtual void OnStay(IDamageable&) {}
    virtual void OnExit(IDamageable&) {}

private:
    enum class Report { enter, stay, exit };

    void FixedUpdate() override { _reported.clear(); }
    void OnTouch(Report report, Engine::SceneObject& object);

    /// What has been reported in this step, by the instance id of the object.
    std::set<std::pair<Report, int>> _reported;
};

}  // namespace Character
