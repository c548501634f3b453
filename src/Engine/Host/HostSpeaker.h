#pragma once

#include "Engine/Core/Devices.h"

#include <memory>

namespace Engine {

/// Plays through SDL_mixer. Without an audio device it stays silent.
class HostSpeaker final : public Speaker {
public:
    HostSpeaker();
    ~HostSpeaker() override;

    void Play(int voice, const std::filesystem::path& file, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace Engine
