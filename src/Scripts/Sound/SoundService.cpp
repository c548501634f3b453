/*
 * Runs music on one audio source and effects on another. A music request picks the track and
 * starts a fade, which Update then carries on frame by frame. A playlist is a routine that goes
 * through the same music request, one track after another. Effects pass a check of the player's
 * setting and then a minimum interval for each clip, and a delayed effect comes back through the
 * same checks when its wait is over.
 */
#include "Scripts/Sound/SoundService.h"

#include "Engine/Application.h"
#include "Engine/Async/Waits.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/LoadResource/LoadResourceService.h"
#include "Scripts/MessagePubSub/MessageExtension.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/Setting/SettingService.h"

namespace Sound {

using Engine::App;
using Engine::AudioClip;
using Engine::Ref;
using Setting::SettingType;

namespace {

bool IsOn(SettingType setting) {
    return PlayerService::SettingService().GetPlayerSetting(setting);
}

}  // namespace

void SoundService::Bind(Engine::Fields& fields) {
    fields.AddOptional("bgMusic", bgMusic);
    fields.AddOptional("sound", sound);
}

void SoundService::OnCreate() {
    if (!bgMusic) {
        bgMusic = App().Scene().Create("bgMusic", &Node()).AddComponent<Engine::AudioSource>();
    }
    if (!sound) {
        sound = App().Scene().Create("sound", &Node()).AddComponent<Engine::AudioSource>();
    }
}

void SoundService::OnStart() {
    MessageExtension::Sub(this, MessagePubSub::MessageId::change_setting_music, &SoundService::OnChangeSettingMusic);
}

void SoundService::OnChangeSettingMusic() {
    if (IsOn(SettingType::music)) {
        ResumeBackgroundMusic();
    } else {
        StopBackgroundMusic();
    }
}

void SoundService::PlayBackgroundMusic(SoundType soundType, bool loop, bool overrideMode) {
    if (overrideMode) {
        StopOrderedBgm();
    }
    // The name is stored even while the music setting is off, so that ResumeBackgroundMusic knows
    // what to start later. On the first request the stored name is empty, which differs from every
    // track and so counts as new.
    const bool isNewTrack = std::exchange(_bgMusicName, soundType) != soundType;
    if (isNewTrack) {
        bgMusic->Clip = LoadAudioClip(soundType);
    }
    bgMusic->Loop = loop;
    // Taking the cloud's game can switch the music off unannounced, so the setting comes before a running track.
    if (!IsOn(SettingType::music)) {
        _fade = Fade::none;
        bgMusic->Stop();
    } else if (isNewTrack || !bgMusic->IsPlaying() || _fade == Fade::out) {
        BeginFade(Fade::in);
        bgMusic->SetVolume(0);
        bgMusic->Play();
    }
}

void SoundService::StopBackgroundMusic() {
    // A fade out that is already running is left alone, since starting it again would jump back to
    // full volume.
    if (_fade != Fade::out && bgMusic->IsPlaying()) {
        BeginFade(Fade::out);
        bgMusic->SetVolume(_volume);
    }
}

void SoundService::ResumeBackgroundMusic() {
    // A track that was still fading out rises again from where it is.
    if (_fade == Fade::out) {
        // Turning the fade round keeps the volume level: 0.3 s into a fade out of 1 s the volume
        // is 0.7, and a fade in that has 0.7 s behind it also stands at 0.7. It must come before
        // the request below, which restarts a track from silence if it still finds it fading out.
        BeginFade(Fade::in, _fadeInOutTimeMax - _fadeInOutTime);
    }
    if (_bgMusicName) {
        PlayBackgroundMusic(*_bgMusicName, bgMusic->Loop);
    }
}

void SoundService::BeginFade(Fade fade, float elapsed) {
    _fade = fade;
    _fadeInOutTime = elapsed;
}

void SoundService::Update() {
    if (_fade == Fade::none) {
        return;
    }
    _fadeInOutTime += App().Time().DeltaTime();
    // The cap keeps a long last frame from pushing the volume above _volume or below zero.
    const float progress = std::min(_fadeInOutTime / _fadeInOutTimeMax, 1.0f);
    bgMusic->SetVolume(_volume * (_fade == Fade::in ? progress : 1 - progress));
    // The fade is cleared only once it is complete, and the source is stopped only if that fade
    // was going out.
    if (progress >= 1 && std::exchange(_fade, Fade::none) == Fade::out) {
        bgMusic->Stop();
    }
}

void SoundService::PlayOrderedBgm(std::vector<SoundType> music) {
    StopOrderedBgm();
    _orderBgm = StartRoutine(RunPlaylist(std::move(music)));
}

void SoundService::StopOrderedBgm() {
    std::exchange(_orderBgm, {}).Stop();
}

Engine::Task<> SoundService::RunPlaylist(std::vector<SoundType> music) {
    for (std::size_t i = 0; i < music.size(); ++i) {
        const bool isLast = i + 1 == music.size();
        // Override mode is off because it would stop the very routine that runs here. Of two
        // tracks, the first plays unlooped for its length and the second loops; a track without a
        // clip is passed over at once.
        PlayBackgroundMusic(music[i], isLast, false);
        if (!isLast && bgMusic->Clip) {
            co_await Engine::Delay(bgMusic->Clip->Length());
        }
    }
}

// A running fade writes the volume each frame and ends at _volume, so a level set here holds only
// while no fade runs.
void SoundService::SetBackgroundVolume(float vol) {
    if (bgMusic) {
        bgMusic->SetVolume(vol);
    }
}

float SoundService::GetBackgroundVolume() const {
    return bgMusic ? bgMusic->Volume() : 0;
}

void SoundService::PlaySound(SoundType soundType, bool loop, float delay, float volumeScale) {
    PlaySound(LoadAudioClip(soundType), loop, delay, volumeScale);
}

void SoundService::PlaySound(const Ref<AudioClip>& clip, bool loop, float delay, float volumeScale) {
    if (!clip || !IsOn(SettingType::sound)) {
        return;
    }
    sound->Loop = loop;
    if (delay > 0) {
        StartRoutine(PlayDelayed(clip, delay, volumeScale)).Forget();
        return;
    }
    const double now = App().Time().GameTime();
    // The interval is kept for each clip, so different effects may start together. If a clip
    // started at 5.00, a request at 5.05 is dropped without moving the stored time, and one at
    // 5.20 plays.
    double& lastStart = _startTimes[clip.Get()];
    if (now - lastStart <= MIN_INTERVAL) {
        return;
    }
    lastStart = now;
    if (loop) {
        sound->Clip = clip;
        sound->Play();
    } else {
        sound->PlayOneShot(*clip, volumeScale);
    }
}

// The clip is taken by value, since the caller's reference may be gone when the wait ends.
Engine::Task<> SoundService::PlayDelayed(Ref<AudioClip> clip, float delay, float volumeScale) {
    co_await Engine::DelayRealTime(delay);
    // A delay of 0 makes this call play instead of waiting again, and the setting is read afresh,
    // so an effect switched off meanwhile stays silent.
    PlaySound(clip, false, 0, volumeScale);
}

Ref<AudioClip> SoundService::LoadAudioClip(SoundType soundType) {
    return LoadResourceService::LoadAsset<AudioClip>(Engine::EnumName(soundType));
}

}  // namespace Sound
