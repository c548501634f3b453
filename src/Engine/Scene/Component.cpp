/*
 * Keeps a component's hooks in step with its flags: SetEnabled changes a flag and calls
 * Synchronize, which decides whether to create, enable or disable, while Destroy only queues the
 * component for the scene.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"

#include <utility>

namespace Engine {

void Component::Bind(Fields&) {}

const Drawable* Component::Present(DrawState&) const {
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Synchronize();
}

void Component::Destroy() {
    App().Scene()._doomedComponents.emplace_back(this);
}

Task<> Component::StartRoutine(Task<> routine) {
    routine.Forget();
    if (!_node->IsActiveInHierarchy()) {
        routine.Stop();
    }
    std::erase_if(_routines, [](const Task<>& task) { return task.IsDone(); });
    _routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The member list is emptied before the first Stop, so a routine that is added while others
    // are stopping cannot disturb the list being walked.
    for (const Task<>& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Component::Run(Phase phase) {
    Log::Guard([&] {
        switch (phase) {
        case Phase::fixed_update: return FixedUpdate();
        case Phase::update: return Update();
        case Phase::animate: return Animate();
        case Phase::layout: return Layout();
        }
    });
}

void Component::Synchronize() {
    const auto active = [this] { return _node->IsActiveInHierarchy() && !_ending; };
    // Each flag changes before its hook runs, so a hook that leads back here repeats nothing.
    // Activity is asked for afresh below, since OnCreate may have deactivated the object.
    if (active() && !std::exchange(_created, true)) {
        Log::Guard([this] { OnCreate(); });
    }
    if (!active()) {
        StopAllRoutines();
    }
    const bool run = active() && _enabled;
    if (std::exchange(_running, run) == run) {
        return;
    }
    if (run) {
        App().Scene().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
    }
}

}  // namespace Engine
