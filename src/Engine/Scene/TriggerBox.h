#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

#include <vector>

namespace Engine {

/// A box in the world that reports, every fixed step, which other boxes overlap it. Only boxes with listeners search.
class TriggerBox final : public Component {
public:
    void Bind(Fields& fields) override;
    Rect Bounds() const;

    Vec2 Size{1};
    Vec2 Offset{0};
    Event<SceneObject&> OnEnter;
    Event<SceneObject&> OnStay;
    Event<SceneObject&> OnExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    std::vector<Ref<TriggerBox>> _touching;
};

}  // namespace Engine
