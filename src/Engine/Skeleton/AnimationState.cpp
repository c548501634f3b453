/*
 * Drives up to four independent tracks through time. Advance moves the current entry on, reports
 * the events and ends that the step passed, and then hands over to the front of the queue.
 * Blending is not computed here: Previous, Time and MixDuration are only kept up to date for
 * whoever reads the tracks.
 */
#include "Engine/Skeleton/AnimationState.h"

#include "Engine/Core/Errors.h"

#include <cmath>

namespace Engine {

void AnimationState::Reset(const Rig* rig) {
    _rig = rig;
    _tracks = {};
}

TrackEntryPtr AnimationState::MakeEntry(std::string_view name, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    // The entry points into the rig's own list, so the rig must outlive it.
    entry->Animation = _rig ? _rig->FindAnimation(name) : nullptr;
    if (!entry->Animation) {
        throw ContentError(name, "the figure has no such animation");
    }
    entry->Loop = loop;
    entry->MixDuration = DEFAULT_MIX;
    return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    Track& target = _tracks.at(track);
    // An unknown name throws before the exchange, which leaves the track as it was. Only one
    // earlier entry is kept, so a blend already under way loses its older half.
    target.Previous = std::exchange(target.Current, MakeEntry(name, loop));
    target.Queue.clear();
    return target.Current;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    return Enqueue(track, MakeEntry(name, loop), delay);
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = std::make_shared<TrackEntry>();
    entry->MixDuration = mixDuration;
    return Enqueue(track, std::move(entry), delay);
}

TrackEntryPtr AnimationState::Enqueue(int track, TrackEntryPtr entry, float delay) {
    Track& target = _tracks.at(track);
    // An idle track starts the entry at once, whatever the delay.
    if (!target.Current) {
        return target.Current = std::move(entry);
    }
    const TrackEntry& before = *(target.Queue.empty() ? target.Current : target.Queue.back());
    entry->Delay = delay;
    if (delay <= 0 && before.Animation) {
        // A loop ends with the lap that it is in.
        const float duration = before.Animation->Duration;
        // For a duration of 2 and a delay of 0, a loop at time 4.5 gives floor(2.25) + 1 = 3 laps,
        // so the takeover is at 6. Without a loop it is at 2.
        entry->Delay += duration * (before.Loop ? std::floor(before.Time / duration) + 1 : 1);
    }
    return target.Queue.emplace_back(std::move(entry));
}

void AnimationState::FinishMixing() {
    for (Track& track : _tracks) {
        track.Previous = nullptr;
        if (track.Current) {
            track.Current->MixDuration = 0;
        }
    }
}

void AnimationState::Advance(float seconds) {
    for (Track& track : _tracks) {
        if (track.Current && seconds > 0) {
            Advance(track, seconds);
        }
    }
}

void AnimationState::Advance(Track& track, float seconds) {
    // This copy keeps the entry alive when a listener replaces it, and the comparisons with
    // track.Current detect that.
    const TrackEntryPtr entry = track.Current;
    const float from = entry->Time;
    const float to = entry->Time += seconds;
    if (to >= entry->MixDuration) {
        track.Previous = nullptr;
    }

    if (const Animation* animation = entry->Animation) {
        const float duration = animation->Duration;
        const int firstLap = entry->Loop ? static_cast<int>(from / duration) : 0;
        const int lastLap = entry->Loop ? static_cast<int>(to / duration) : 0;
        // A listener that replaces the entry ends its reports.
        const auto passed = [&](int lap, float time) {
            const float moment = static_cast<float>(lap) * duration + time;
            // The half-open span reports each moment once: one that equals `to` waits for the next
            // step.
            return moment >= from && moment < to && track.Current == entry;
        };
        // A lap that a queued animation is about to cut off at its start never begins.
        const auto begins = [&](int lap) {
            return lap == 0 || track.Queue.empty() || static_cast<float>(lap) * duration < track.Queue.front()->Delay;
        };
        // Starts a lap early because the end of a lap is also the start of the next. With a
        // duration of 1 and a step from 1.0 to 1.1, firstLap is 1, yet the end of lap 0, at 1.0,
        // is still to be reported.
        for (int lap = std::max(firstLap - 1, 0); lap <= lastLap && begins(lap); ++lap) {
            for (const AnimationEvent& event : animation->Events) {
                if (passed(lap, event.Time)) {
                    OnEvent.Invoke(*entry, event);
                }
            }
            if (passed(lap, duration)) {
                entry->Complete.Invoke(*entry);
            }
        }
    }

    if (track.Current != entry) {
        return;
    }
    // Strictly greater, to match the span above: an end that falls exactly on the delay is
    // reported before the takeover.
    if (!track.Queue.empty() && to > track.Queue.front()->Delay) {
        track.Previous = std::exchange(track.Current, track.Queue.front());
        track.Queue.erase(track.Queue.begin());
    } else if (!entry->Animation && !track.Previous && track.Queue.empty()) {
        // A finished fade with nothing queued leaves the track empty, so the next entry added
        // starts at once.
        track.Current = nullptr;
    }
}

}  // namespace Engine
