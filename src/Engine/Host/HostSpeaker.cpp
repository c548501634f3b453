/*
 * Plays sounds on a fixed set of SDL_mixer channels and remembers which voice has which channel,
 * so that a voice can later be changed or stopped. Without a mixer each call does nothing. Voice 0
 * stands for sounds that nobody addresses again: they may overlap, and they are dropped when all
 * channels are busy.
 */
#include "Engine/Host/HostSpeaker.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace Engine {
namespace {

constexpr int CHANNEL_COUNT = 24;

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

struct HostSpeaker::Mixer {
    /// The voice that last played on each channel.
    std::array<int, CHANNEL_COUNT> Voices{};
    // A file that failed to load keeps its null entry, so it is reported once and not tried again.
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> Sounds;

    int ChannelOf(int voice) const {
        const auto found = std::ranges::find(Voices, voice);
        return voice == 0 || found == Voices.end() ? -1 : static_cast<int>(found - Voices.begin());
    }
};

HostSpeaker::HostSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        _mixer = std::make_unique<Mixer>();
    }
}

HostSpeaker::~HostSpeaker() {
    if (_mixer) {
        Mix_HaltChannel(-1);
        // The sounds must be freed while the mixer is still open, and after the channels that play
        // them are halted.
        _mixer.reset();
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void HostSpeaker::Play(int voice, const std::filesystem::path& file, float volume, bool loop) {
    if (!_mixer) {
        return;
    }
    const auto [sound, added] = _mixer->Sounds.try_emplace(file);
    if (added) {
        sound->second.reset(Mix_LoadWAV(file.c_str()));
        if (!sound->second) {
            Log::Error(fmt::format("{}: {}", file.filename().string(), Mix_GetError()));
        }
    }
    // Comes before the search for a channel, so that a voice has one channel at most and its old
    // one is free again.
    Stop(voice);
    int channel = Mix_GroupAvailable(-1);
    // Channels of voice 0 have the lowest number and give way first; if there are none, the lowest
    // voice does.
    if (channel < 0 && voice != 0) {
        // A tune matters more than one of two dozen effects.
        channel = static_cast<int>(std::ranges::min_element(_mixer->Voices) - _mixer->Voices.begin());
    }
    if (sound->second && channel >= 0) {
        _mixer->Voices[channel] = voice;
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, sound->second.get(), loop ? -1 : 0);
    }
}

void HostSpeaker::SetVolume(int voice, float volume) {
    if (const int channel = _mixer ? _mixer->ChannelOf(voice) : -1; channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void HostSpeaker::Stop(int voice) {
    if (const int channel = _mixer ? _mixer->ChannelOf(voice) : -1; channel >= 0) {
        Mix_HaltChannel(channel);
        _mixer->Voices[channel] = 0;
    }
}

}  // namespace Engine
