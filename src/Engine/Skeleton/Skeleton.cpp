/*
 * Turns a rig, its animation tracks and a figure's pictures into quads. Animate only moves the
 * track clocks on; DrawFigure rebuilds the pose from rest values, lays the tracks over it, chains
 * the bones into transforms and places the parts through the subclass's Fit. State, SetData and
 * SetSkin keep the tracks and the skin index matched to the current data. After SetData, Draw
 * shows the former figure until IsReady finds no picture pending.
 */
#include "Engine/Skeleton/Skeleton.h"

#include "Engine/Application.h"
#include "Engine/Render/Painter.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

// One bone's departure from rest: Move shifts its pivot, Scale and Rotation act about that pivot,
// and Alpha and Tint multiply the parent's colour.
struct BonePose {
    Vec2 Move;
    Vec2 Scale;
    float Rotation;
    float Alpha;
    glm::vec3 Tint;
};
using Pose = std::array<BonePose, Rig::MAX_BONES>;

void Apply(const TrackEntry* entry, Pose& pose) {
    if (!entry || !entry->Animation) {
        return;
    }
    const float duration = entry->Animation->Duration;
    // A looping entry wraps, so 2.5 s into a 1 s animation samples at 0.5; otherwise the last
    // moment is held.
    const float time =
        entry->Loop ? entry->Time - std::floor(entry->Time / duration) * duration : std::min(entry->Time, duration);
    for (const Timeline& timeline : entry->Animation->Timelines) {
        const glm::vec3 value = timeline.Sample(time);
        BonePose& bone = pose[timeline.Bone];
        // Only channels that have a timeline are overwritten; the others keep what earlier tracks
        // or the rest pose left there.
        switch (timeline.Target) {
        case Timeline::Channel::rotate:
        case Timeline::Channel::spin: bone.Rotation = value.x; break;
        case Timeline::Channel::move: bone.Move = value; break;
        case Timeline::Channel::scale: bone.Scale = value; break;
        case Timeline::Channel::alpha: bone.Alpha = value.x; break;
        case Timeline::Channel::tint: bone.Tint = value; break;
        }
    }
}

void Apply(const AnimationState::Track& track, Pose& pose, std::size_t boneCount) {
    // Once the mix time is over the current entry counts alone. This also keeps a MixDuration of 0
    // away from the division below.
    if (!track.Previous || track.Current->Time >= track.Current->MixDuration) {
        Apply(track.Current.get(), pose);
        return;
    }
    Pose old;
    // Both entries start from the same pose, so a bone that neither animates is not changed by the
    // blend. At 0.05 s of a 0.2 s mix, t is 0.25: one quarter new.
    std::copy_n(pose.begin(), boneCount, old.begin());
    Apply(track.Previous.get(), old);
    Apply(track.Current.get(), pose);
    const float t = track.Current->Time / track.Current->MixDuration;
    for (std::size_t i = 0; i < boneCount; ++i) {
        pose[i] = {glm::mix(old[i].Move, pose[i].Move, t), glm::mix(old[i].Scale, pose[i].Scale, t),
                   glm::mix(old[i].Rotation, pose[i].Rotation, t), glm::mix(old[i].Alpha, pose[i].Alpha, t),
                   glm::mix(old[i].Tint, pose[i].Tint, t)};
    }
}

// Puts Origin on the feet and flips y. With Origin (50, 100) and scale 0.5, the figure's point
// (50, 80) lands 10 above the feet.
Affine Standing(const SkeletonData& data, Vec2 feet, float scale) {
    return Affine::Of(feet, 0, {scale, -scale}) * Affine::Of(-data.Origin, 0, Vec2{1});
}

}  // namespace

void Skeleton::Bind(Fields& fields) {
    WorldDrawable::Bind(fields);
    fields.Add("data", _data);
    fields.Add("skin", _skin);
    fields.Add("animation", _startAnimation);
    fields.Add("unscaledTime", _unscaledTime);
}

void Skeleton::OnCreate() {
    if (!State().Current(0) && _data && !_startAnimation.empty()) {
        _state.SetAnimation(0, _startAnimation, true);
    }
}

AnimationState& Skeleton::State() {
    // Bind hands out _data directly, not through SetData, so the tracks and the skin index are set
    // up on first use.
    if (!_prepared) {
        SetData(_data);
    }
    return _state;
}

void Skeleton::SetData(Ref<SkeletonData> data) {
    // A figure that already stands in stays: going from A to B to C before B is ready keeps A. Its
    // skin index must be saved before SetSkin recomputes it for the new rig.
    if (_data && _data != data && !_previous) {
        _previous = _data;
        _previousSkinIndex = _skinIndex;
    }
    _data = std::move(data);
    _prepared = true;
    _state.Reset(_data ? &_data->Rig : nullptr);
    SetSkin(_skin);
}

void Skeleton::SetSkin(std::string skin) {
    _skin = std::move(skin);
    _skinIndex = _data ? std::max(_data->Rig.FindSkin(_skin), 0) : 0;
}

void Skeleton::Animate() {
    const Clock& clock = App().Time();
    _state.Advance((_unscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime()) * TimeScale);
}

void Skeleton::Draw(Painter& painter, const DrawState& state) const {
    const SkeletonData* data = _data.Get();
    if (!data) {
        return;
    }
    if (_previous && !IsReady(painter, state)) {
        DrawFigure(painter, state, *_previous);
        return;
    }
    _previous = {};
    DrawFigure(painter, state, *data);
}

bool Skeleton::IsReady(Painter& painter, const DrawState& state) const {
    // Standing does not rotate, so X.x is the plain scale. Resolution and picture choice must
    // match DrawFigure, or the wrong pictures would be checked.
    const float resolution = painter.Resolution(state) * Fit(*_data, state.Rect).X.x;
    return std::ranges::none_of(_data->Parts, [&](const auto& part) {
        return painter.Pages().Get(part.Pictures[part.Pictures.size() > 1 ? _skinIndex : 0], resolution).Pending;
    });
}

void Skeleton::DrawFigure(Painter& painter, const DrawState& state, const SkeletonData& shown) const {
    const SkeletonData* data = &shown;
    const bool own = data == _data.Get();
    const std::size_t boneCount = data->Joints.size();
    Pose pose;
    for (std::size_t i = 0; i < boneCount; ++i) {
        pose[i] = {Vec2{0}, Vec2{1}, 0, data->Joints[i].RestAlpha, glm::vec3{1}};
    }
    // The tracks belong to the figure's own rig; the one before stands at rest.
    if (own) {
        for (const auto& track : _state.Tracks()) {
            Apply(track, pose, boneCount);
        }
    }
    // _skinIndex already refers to the new rig, so the former figure uses the index that SetData
    // saved.
    const int skinIndex = own ? _skinIndex : _previousSkinIndex;

    struct Placed {
        Affine Transform;
        Engine::Color Color;
    };
    const Affine fit = Fit(*data, state.Rect);
    const Placed figure{state.Transform * fit, Color};
    std::array<Placed, Rig::MAX_BONES> bones;
    for (std::size_t i = 0; i < boneCount; ++i) {
        const auto& [move, scale, rotation, alpha, tint] = pose[i];
        const Vec2 pivot = data->Joints[i].Pivot;
        Affine local = Affine::Of(pivot + move, rotation, scale);
        // Makes the pivot the fixed point of turning and scaling: pivot (10, 20) with move (0, 5)
        // lands on (10, 25) whatever the rotation.
        local.Origin -= local.Direction(pivot);
        const int parent = data->Rig.Bones[i].Parent;
        // Parents must precede their children in Rig.Bones, because bones[parent] has to be filled
        // by now.
        const Placed& above = parent < 0 ? figure : bones[parent];
        bones[i] = {above.Transform * local, above.Color * Engine::Color{tint.r, tint.g, tint.b, alpha}};
    }

    const float resolution = painter.Resolution(state) * fit.X.x;
    DrawState partState = state;
    for (const auto& [bone, pictures] : data->Parts) {
        if (bones[bone].Color.A > 0) {
            const Region region = painter.Pages().Get(pictures[pictures.size() > 1 ? skinIndex : 0], resolution);
            // Quads are given y up, the figure's coordinates run y down.
            partState.Transform = bones[bone].Transform;
            partState.Transform.Y *= -1;
            painter.Quad(partState, {{region.Box.Min.x, -region.Box.Max.y}, {region.Box.Max.x, -region.Box.Min.y}},
                         region, bones[bone].Color);
        }
    }
}

void Skeleton::Warm(Painter& painter, const DrawState& state) const {
    if (const SkeletonData* data = _data.Get()) {
        for (const auto& part : data->Parts) {
            for (const Picture& picture : part.Pictures) {
                painter.Pages().Get(picture, painter.Resolution(state) * Fit(*data, state.Rect).X.x);
            }
        }
    }
}

Affine SkeletonAnimation::Fit(const SkeletonData& data, const Rect&) const {
    return Standing(data, Vec2{0}, 1 / SkeletonData::UNITS_PER_WORLD_UNIT);
}

void SkeletonGraphic::Bind(Fields& fields) {
    Skeleton::Bind(fields);
    fields.Add("zoom", Zoom);
}

Affine SkeletonGraphic::Fit(const SkeletonData& data, const Rect& rect) const {
    // Height counts from the box's top down to the feet. A 200 by 300 rectangle, for a box 400
    // wide with 200 above the feet, gives room (0.5, 1.5), so a Zoom of 1 drops to 0.5. A
    // rectangle without area leaves Zoom alone.
    const Vec2 room = rect.Size() / Vec2{data.Box.Size().x, data.Origin.y - data.Box.Min.y};
    return Standing(data, rect.At({0.5f, 0}), room.x > 0 && room.y > 0 ? std::min({Zoom, room.x, room.y}) : Zoom);
}

}  // namespace Engine
