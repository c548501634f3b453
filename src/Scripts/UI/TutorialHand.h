#pragma once

#include "Engine/Async/Waits.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/UI/ReadableParts.h"

#include <array>

namespace Engine {
class CanvasGroup;
}

namespace UI {

enum class TutorialHandDirection { left_down, right_down, left_up, right_up };

/// The hand that points at what the player should tap next. The view that owns it places, shows and hides it.
class TutorialHand final : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override;

    /// Shows the one of its four pictures for that direction.
    void InitData(TutorialHandDirection direction);
    /// Shows the hand with its finger tip on the target as it stands now, where the glove hides the least of what the
    /// player reads.
    void PointAt(const Engine::SceneObject& target, TutorialHandDirection direction);
    /// The outline of the glove's ink on the canvas, as it stands now.
    std::array<Engine::Vec2, 8> Ink() const;
    /// Where the finger tip rests on the canvas between taps, wherever the swing has carried the glove.
    Engine::Vec2 Tip() const;
    /// What it points at; none while it is hidden.
    const Engine::SceneObject* Target() const { return _target.Get(); }
    /// Whether it is out of sight because a dialog, or another view, takes every tap on its target: it never points
    /// through one, and comes back once the target can be reached.
    bool IsCovered() const { return _covered; }
    /// Also calls off every WaitFrames that is under way. A hand that is hidden already, with no wait, stays as it is.
    void Hide();
    /// The wait before pointing, for the view to settle. A hand that is taken away meanwhile must not turn up after
    /// all.
    Engine::Task<> WaitFrames(int frames) const {
        _isWaiting = true;
        return Engine::DelayFrames(frames, _pending.Token());
    }

private:
    /// Last in the frame, once every view has moved and opened.
    void Layout() override;
    /// Places the glove among the readable parts last collected.
    void Place();
    /// Whether a tap at the spot goes to the target, with no other control close by.
    bool IsClearlyOnTarget(Engine::Vec2 spot) const;
    /// How many readable parts the glove hides at the worst moment of its swing, standing where it stands.
    int HiddenInSwing() const;
    /// Whether no tap on the target reaches it or its own view, among the readable parts last collected.
    bool IsTargetBehindCover() const;
    void SetCovered(bool covered);

    Engine::Ref<Engine::SceneObject> leftDown;
    Engine::Ref<Engine::SceneObject> rightDown;
    Engine::Ref<Engine::SceneObject> leftUp;
    Engine::Ref<Engine::SceneObject> rightUp;
    Engine::CancellationSource _pending;
    /// Whether a WaitFrames may be under way, which a Hide calls off.
    mutable bool _isWaiting = false;
    /// Kept from frame to frame, so that looking again needs no new room.
    ReadableParts _readable;
    Engine::Ref<const Engine::SceneObject> _target;
    TutorialHandDirection _direction = TutorialHandDirection::left_down;
    /// What the glove hides where Place left it: the least that any pose and spot could manage.
    int _hidden = 0;
    bool _covered = false;
    /// Made when the hand is first covered.
    Engine::Ref<Engine::CanvasGroup> _group;
};

}  // namespace UI
