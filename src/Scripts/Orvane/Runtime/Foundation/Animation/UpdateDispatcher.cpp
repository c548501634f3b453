/*
 * Keeps one dispatcher component alive across scenes and has it pass the frame time to the
 * registered targets. Instance finds or makes it, Register and Unregister edit the list, and
 * Update walks a copy of that list.
 */
#include "Scripts/Orvane/Runtime/Foundation/Animation/UpdateDispatcher.h"

#include "Engine/Application.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Orvane {
namespace {

struct DispatcherSlot {
    Engine::Ref<UpdateDispatcher> Instance;
};

}  // namespace

UpdateDispatcher& UpdateDispatcher::Instance() {
    auto& instance = Engine::App().Instance<DispatcherSlot>().Instance;
    // The slot is held by reference, so the new component stored below is what the next call
    // finds.
    if (!instance) {
        Engine::SceneObject& object = Engine::App().Scene().Create("Orvane.UpdateDispatcher");
        instance = object.AddComponent<UpdateDispatcher>();
        object.KeepAcrossScenes();
    }
    return *instance;
}

void UpdateDispatcher::Register(Link<IUpdatable> target, CalcDeltaTime calcDeltaTime) {
    if (!target) {
        throw Engine::ArgumentNull("target");
    }
    // Duplicates are not filtered: a target registered twice is updated twice a frame.
    _targets.push_back({std::move(target), std::move(calcDeltaTime)});
}

void UpdateDispatcher::Unregister(const Link<IUpdatable>& target) {
    if (const auto found = std::ranges::find(_targets, target, &Registration::Target); found != _targets.end()) {
        _targets.erase(found);
    }
}

void UpdateDispatcher::Update() {
    const Engine::Clock& time = Engine::App().Time();
    const float delta = _deltaTimeType == DeltaTimeType::Timescaled ? time.DeltaTime() : time.UnscaledDeltaTime();
    // A copy, because a target may register and unregister.
    for (const auto& [target, calc] : std::vector(_targets)) {
        // An empty link is skipped, but its registration stays until Unregister removes it.
        if (target) {
            target->Update(calc ? calc(delta) : delta);
        }
    }
}

}  // namespace Orvane
