/*
 * Finds overlaps by comparing each enabled box that has listeners with the other enabled boxes,
 * once per fixed step. Enabled boxes stand in one list shared through the application. Comparing
 * the new overlaps with those of the step before decides between OnEnter, OnStay and OnExit.
 */
#include "Engine/Scene/TriggerBox.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

/// In the order in which they were enabled.
struct RunningBoxes {
    std::vector<TriggerBox*> Boxes;
};

}  // namespace

void TriggerBox::Bind(Fields& fields) {
    fields.Add("size", Size);
    fields.Add("offset", Offset);
}

Rect TriggerBox::Bounds() const {
    return Node().WorldTransform().Bounds({Offset - Size * 0.5f, Offset + Size * 0.5f});
}

void TriggerBox::OnEnable() {
    App().Instance<RunningBoxes>().Boxes.push_back(this);
}

void TriggerBox::OnDisable() {
    std::erase(App().Instance<RunningBoxes>().Boxes, this);
    // No OnExit is raised here; a box that still overlaps after re-enabling counts as new and
    // raises OnEnter.
    _touching.clear();
}

void TriggerBox::FixedUpdate() {
    if (!OnEnter.HasListeners() && !OnStay.HasListeners() && !OnExit.HasListeners()) {
        return;
    }
    const Rect bounds = Bounds();
    std::vector<Ref<TriggerBox>> now;
    for (TriggerBox* other : App().Instance<RunningBoxes>().Boxes) {
        if (other != this && bounds.Overlaps(other->Bounds())) {
            now.emplace_back(other);
        }
    }
    // The loops below use local lists, because a listener that disables this box clears _touching.
    const auto before = std::exchange(_touching, now);
    // A listener may switch off this box or another, which then takes no further part.
    for (const auto& box : now) {
        if (IsActiveAndEnabled() && box && box->IsActiveAndEnabled()) {
            (std::count(before.begin(), before.end(), box) > 0 ? OnStay : OnEnter).Invoke(box->Node());
        }
    }
    for (const auto& box : before) {
        // A box switched off since the last step has left the shared list and still gets its
        // OnExit, so its state is not asked.
        if (IsActiveAndEnabled() && box && std::count(now.begin(), now.end(), box) == 0) {
            OnExit.Invoke(box->Node());
        }
    }
}

}  // namespace Engine
