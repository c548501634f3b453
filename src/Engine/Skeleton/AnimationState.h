#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Skeleton/Rig.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// One playing, or queued, use of an animation on a track.
struct TrackEntry {
    /// Null for an empty animation, which lets the tracks below show.
    const Engine::Animation* Animation = nullptr;
    bool Loop = false;
    float Time = 0;
    /// How long it takes to blend in over what played before.
    float MixDuration = 0;
    /// For a queued entry: the time of the entry before it at which it takes over.
    float Delay = 0;
    /// Raised each time the animation reaches its end. Never raised for an entry that was replaced before that.
    Event<TrackEntry&> Complete;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

/// What a figure is playing. Each track holds one animation and a queue; higher tracks override what they key.
/// Listeners may set animations from inside their call.
class AnimationState {
public:
    static constexpr int TRACK_COUNT = 4;
    static constexpr float DEFAULT_MIX = 0.08f;

    struct Track {
        TrackEntryPtr Current;
        /// What Current is still blending in over.
        TrackEntryPtr Previous;
        std::vector<TrackEntryPtr> Queue;
    };

    /// Clears all tracks and takes the animations from `rig` from now on. The listeners of OnEvent stay.
    void Reset(const Rig* rig);

    /// Replaces what the track plays and has queued. An unknown name is a ContentError.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation to start `delay` seconds after the start of the one before it, or at its end for 0.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// Queues a fade back to the tracks below.
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track) { _tracks.at(track) = {}; }
    /// Null when the track is empty.
    const TrackEntryPtr& Current(int track) const { return _tracks.at(track).Current; }
    const std::array<Track, TRACK_COUNT>& Tracks() const { return _tracks; }
    /// Drops the blends that are under way, so that nothing of an earlier animation shows.
    void FinishMixing();

    void Advance(float seconds);

    /// The named events of all tracks.
    Event<TrackEntry&, const AnimationEvent&> OnEvent;

private:
    TrackEntryPtr MakeEntry(std::string_view name, bool loop) const;
    TrackEntryPtr Enqueue(int track, TrackEntryPtr entry, float delay);
    void Advance(Track& track, float seconds);

    const Rig* _rig = nullptr;
    std::array<Track, TRACK_COUNT> _tracks;
};

}  // namespace Engine
