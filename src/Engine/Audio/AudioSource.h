#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and any number of short ones on top of it. Sound runs in real time.
class AudioSource final : public Component {
public:
    void Bind(Fields& fields) override;

    /// Plays Clip from its start.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1) const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Both take effect at the next Play.
    Ref<AudioClip> Clip;
    bool Loop = false;

private:
    void OnDisable() override { Stop(); }

    float _volume = 1;
    double _endTime = 0;
};

}  // namespace Engine
