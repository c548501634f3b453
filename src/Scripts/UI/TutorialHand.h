#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"

namespace UI {

enum class TutorialHandDirection { left_down, right_down, left_up, right_up };

/// The hand that points at what the player should tap next. The view that owns it places, shows and hides it.
class TutorialHand final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Shows the one of its four pictures for that direction.
    void InitData(TutorialHandDirection direction);
    /// Shows the hand with its finger tip on where the target stands now.
    void PointAt(const Engine::SceneObject& target, TutorialHandDirection direction);
    /// Also calls off every WaitFrames that is under way.
    void Hide();
    /// The wait before pointing, for the view to settle. A hand that is taken away meanwhile must not turn up after
    /// all.
    Engine::Task<> WaitFrames(int frames) const { return Engine::DelayFrames(frames, _pending.Token()); }

private:
    Engine::Ref<Engine::SceneObject> leftDown;
    Engine::Ref<Engine::SceneObject> rightDown;
    Engine::Ref<Engine::SceneObject> leftUp;
    Engine::Ref<Engine::SceneObject> rightUp;
    Engine::CancellationSource _pending;
};

}  // namespace UI
