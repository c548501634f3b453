#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Sound/SoundType.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Sound {

/// Plays the music, with a fade of one second of game time in and out, and the effects, as far as the player's settings
/// allow. Reach it through SingleBehaviour::Of.
class SoundService final : public Engine::Component {
public:
    /// An effect does not start again within this many seconds of game time.
    static constexpr double MIN_INTERVAL = 0.1;

    void Bind(Engine::Fields& fields) override;

    /// A track that is playing already goes on. With `overrideMode` a running playlist ends.
    void PlayBackgroundMusic(SoundType soundType, bool loop = true, bool overrideMode = true);
    void StopBackgroundMusic();
    void ResumeBackgroundMusic();
    /// Plays each track once, and the last one for ever.
    void PlayOrderedBgm(std::vector<SoundType> music);
    void StopOrderedBgm();
    void SetBackgroundVolume(float vol);
    float GetBackgroundVolume() const;

    /// `delay` is in seconds of real time, and a delayed effect never loops.
    void PlaySound(SoundType soundType, bool loop = false, float delay = 0, float volumeScale = 1);
    void PlaySound(const Engine::Ref<Engine::AudioClip>& clip, bool loop = false, float delay = 0,
                   float volumeScale = 1);

    static Engine::Ref<Engine::AudioClip> LoadAudioClip(SoundType soundType);

private:
    enum class Fade { none, in, out };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnChangeSettingMusic();
    void BeginFade(Fade fade, float elapsed = 0);
    Engine::Task<> RunPlaylist(std::vector<SoundType> music);
    Engine::Task<> PlayDelayed(Engine::Ref<Engine::AudioClip> clip, float delay, float volumeScale);

    /// The service makes those that its template does not give it.
    Engine::Ref<Engine::AudioSource> bgMusic;
    Engine::Ref<Engine::AudioSource> sound;

    std::optional<SoundType> _bgMusicName;
    std::map<const Engine::AudioClip*, double> _startTimes;
    Fade _fade = Fade::none;
    float _fadeInOutTime = 0;
    float _fadeInOutTimeMax = 1;
    float _volume = 1;
    Engine::Task<> _orderBgm;
};

}  // namespace Sound
