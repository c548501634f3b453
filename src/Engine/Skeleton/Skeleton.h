#pragma once

#include "Engine/Render/Drawable.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonData.h"

#include <string>

namespace Engine {

/// An animated figure. Its pose is worked out from State whenever it is drawn, so a change of skin or animation shows
/// in the same frame and an unseen figure costs only its clock.
class Skeleton : public WorldDrawable {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter, const DrawState& state) const override;
    void Warm(Painter& painter, const DrawState& state) const override;

    const Ref<SkeletonData>& Data() const { return _data; }
    /// Replaces the figure and clears all tracks. Until the new figure's art is ready, the one before stands in for it
    /// at rest.
    void SetData(Ref<SkeletonData> data);
    const std::string& Skin() const { return _skin; }
    /// A figure that lacks the skin wears its first.
    void SetSkin(std::string skin);
    /// Forgets every trace of earlier animations; what the tracks play now goes on.
    void SetToSetupPose() { _state.FinishMixing(); }
    /// Usable even before the object has been active.
    AnimationState& State();

    float TimeScale = 1;

protected:
    /// From the figure's own coordinates to the object's.
    virtual Affine Fit(const SkeletonData& data, const Rect& rect) const = 0;

private:
    void OnCreate() override;
    void Animate() override;
    /// Whether every part of the figure that shows has its picture, or a stand-in, on the pages.
    bool IsReady(Painter& painter, const DrawState& state) const;
    /// Draws `shown` in its rest pose, or in the pose of the tracks when it is the figure's own.
    void DrawFigure(Painter& painter, const DrawState& state, const SkeletonData& shown) const;

    Ref<SkeletonData> _data;
    /// The figure that was drawn before the last SetData, while the new one's art is on its way.
    mutable Ref<SkeletonData> _previous;
    mutable int _previousSkinIndex = 0;
    std::string _skin;
    std::string _startAnimation;
    bool _unscaledTime = false;
    bool _prepared = false;
    int _skinIndex = 0;
    AnimationState _state;
};

/// A figure in the world, standing on its object's position.
class SkeletonAnimation final : public Skeleton {
private:
    Affine Fit(const SkeletonData& data, const Rect& rect) const override;
};

/// A figure on the canvas. It stands on the middle of its rectangle's bottom edge, and shrinks if it would not fit.
class SkeletonGraphic final : public Skeleton {
public:
    void Bind(Fields& fields) override;

    /// Canvas units to a unit of the figure.
    float Zoom = 1;

private:
    Affine Fit(const SkeletonData& data, const Rect& rect) const override;
};

}  // namespace Engine
