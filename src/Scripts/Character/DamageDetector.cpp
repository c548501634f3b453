/*
 * Turns the contacts of a TriggerBox into reports about things that can be hit. OnCreate
 * subscribes to the three kinds of contact, and OnTouch filters them through _reported, which
 * FixedUpdate empties. An enter goes out through three events, a stay or an exit to a virtual
 * hook.
 */
#include "Scripts/Character/DamageDetector.h"

#include "Engine/Scene/TriggerBox.h"
#include "Scripts/Character/CharacterBridge.h"
#include "Scripts/Character/DamageTransfer.h"
#include "Scripts/Utils/CustomUtilities.h"

namespace Character {

using Engine::SceneObject;

void DamageDetector::OnCreate() {
    auto* area = Node().GetComponent<Engine::TriggerBox>();
    if (!area) {
        throw Engine::ContentError(Node().Path(), "a DamageDetector needs a TriggerBox on its object");
    }
    area->OnEnter.Add(this, [this](SceneObject& object) { OnTouch(Report::enter, object); });
    area->OnStay.Add(this, [this](SceneObject& object) { OnTouch(Report::stay, object); });
    area->OnExit.Add(this, [this](SceneObject& object) { OnTouch(Report::exit, object); });
}

void DamageDetector::OnTouch(Report report, SceneObject& object) {
    auto* damageable = object.GetComponent<IDamageable>();
    // The order keeps objects that cannot be hit out of the set. An enter and a stay of one object
    // are separate entries, so both get through in the same step.
    if (!damageable || !_reported.emplace(report, object.InstanceId()).second) {
        return;
    }
    switch (report) {
    case Report::enter:
        OnEnterActionEvent.Invoke(*damageable);
        OnEnterActionEventWithTransformEvent.Invoke(*damageable, object);
        // front() has something to return, as the object has at least the component found above.
        OnEnterActionWithCharacterBridgeEvent.Invoke(
            *damageable, CustomUtilities::GetComponentInBranch<CharacterBridge>(*object.Components().front()));
        break;
    case Report::stay: OnStay(*damageable); break;
    case Report::exit: OnExit(*damageable); break;
    }
}

}  // namespace Character
