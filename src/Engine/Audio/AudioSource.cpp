/*
 * Drives one speaker voice, numbered by InstanceId, and works out whether it is playing from an
 * end time in real time instead of asking the speaker. Play sets that time and Stop resets it to
 * 0.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Application.h"
#include "Engine/Core/Devices.h"
#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <limits>

namespace Engine {

void AudioSource::Bind(Fields& fields) {
    fields.Add("clip", Clip);
    fields.Add("loop", Loop);
    fields.Add("volume", _volume);
}

void AudioSource::Play() {
    Stop();
    // Only disabling stops a loop, so a source that is not running must not start one.
    if (Clip && IsEnabled() && Node().IsActiveInHierarchy()) {
        // A clip of 2 seconds started at 10 ends at 12; a loop never reaches its end time.
        _endTime = Loop ? std::numeric_limits<double>::infinity() : App().Time().RealTime() + Clip->Length();
        App().Speaker().Play(InstanceId(), Clip->File(), _volume, Loop);
    }
}

void AudioSource::Stop() {
    if (IsPlaying()) {
        App().Speaker().Stop(InstanceId());
    }
    _endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return App().Time().RealTime() < _endTime;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) const {
    // The volume is settled here, as SetVolume later reaches only the source's own voice.
    App().Speaker().Play(0, clip.File(), _volume * volumeScale, false);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    App().Speaker().SetVolume(InstanceId(), _volume);
}

}  // namespace Engine
