#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/UI/ReadableParts.h"

namespace UI {

/// What the two kinds of toast share: each rises to a stand where it hides nothing that the player reads, as near as it
/// can to where it would stand by default, and moves on from there when a view comes up under it.
class ToastElement : public Engine::Component {
protected:
    /// Rises by `rise` over `seconds` to as near the anchored height `stand` as it can, then calls OnStand.
    void Rise(float stand, float rise, float seconds);
    virtual void OnStand() = 0;

private:
    void Layout() override;
    /// The anchored place nearest the height `stand` in the middle at which the toast, at its full size, hides the
    /// least, among the readable parts last collected. It notes how much that is.
    Engine::Vec2 ClearPlace(float stand);

    float _stand = 0;
    bool _isStanding = false;
    /// What the toast hides where it stands: the least that any height could manage.
    int _hidden = 0;
    /// Kept from frame to frame, so that looking again needs no new room.
    ReadableParts _readable;
};

}  // namespace UI
