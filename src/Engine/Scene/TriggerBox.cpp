#include "Engine/Scene/TriggerBox.h"

#include "Engine/Application.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

void TriggerBox::Bind(Fields& fields) {
    fields.Add("size", Size);
    fields.Add("offset", Offset);
}

Rect TriggerBox::Bounds() const {
    return Node().WorldTransform().Bounds({Offset - Size * 0.5f, Offset + Size * 0.5f});
}

void TriggerBox::FixedUpdate() {
    if (!OnEnter.HasListeners() && !OnStay.HasListeners() && !OnExit.HasListeners()) {
        return;
    }
    std::vector<Ref<TriggerBox>> now;
    for (TriggerBox* other : App().Scene().FindAllByType<TriggerBox>()) {
        if (other != this && other->IsEnabled() && Bounds().Overlaps(other->Bounds())) {
            now.emplace_back(other);
        }
    }
    const auto before = std::exchange(_touching, now);
    for (const auto& box : now) {
        if (box) {
            (std::count(before.begin(), before.end(), box) > 0 ? OnStay : OnEnter).Invoke(box->Node());
        }
    }
    for (const auto& box : before) {
        if (box && std::count(now.begin(), now.end(), box) == 0) {
            OnExit.Invoke(box->Node());
        }
    }
}

}  // namespace Engine
