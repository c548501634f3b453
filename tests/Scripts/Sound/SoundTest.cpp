/*
 * Checks the sound player by the list of clips that the stage heard, in order, and by the volume
 * and state of the one music source. Time moves only through stage->Wait, so the numbers in a test
 * form a timeline; a full music fade takes about one second. Settings are switched through the
 * real service, and the player has to follow them while it plays.
 */
#include "Engine/Audio/AudioSource.h"
#include "Scripts/Player/PlayerService.h"
#include "Scripts/SaveLoad/SaveLoadService.h"
#include "Scripts/Setting/SettingService.h"
#include "Scripts/Sound/SoundService.h"
#include "Support/GameTest.h"
#include "common/SingleBehaviour.h"
#include "common/Singleton.h"

namespace {

using Setting::SettingType;
using testing::ElementsAre;
using enum Sound::SoundType;

class SoundTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Boot();
        // Touches the player before the test does, so that the second below covers its start and
        // not a measured sound.
        Player();
        stage->Wait(1);
    }

    static Sound::SoundService& Player() { return SingleBehaviour::Of<Sound::SoundService>(); }
    static Engine::AudioSource& Music() {
        return *Player().Node().Find("bgMusic")->GetComponent<Engine::AudioSource>();
    }
    static void Switch(SettingType setting, bool on) {
        PlayerService::SettingService().ChangePlayerSetting(setting, on);
    }
};

TEST_F(SoundTest, AnEffectDoesNotRepeatWithinATenthOfASecond) {
    Player().PlaySound(sound_click);
    // The second click comes at 0.05 s and is dropped. The coin plays at that same moment because
    // the limit counts per effect, and the click at 0.15 s is free again.
    stage->Wait(0.05);
    Player().PlaySound(sound_click);
    Player().PlaySound(sound_coin);
    stage->Wait(0.1);
    Player().PlaySound(sound_click);
    EXPECT_THAT(stage->Sounds, ElementsAre("sound_click", "sound_coin", "sound_click"));
}

TEST_F(SoundTest, ADelayedEffectWaitsInRealTimeAndHeedsTheSettingThen) {
    // Game time stands still, so the delays can only run out on real time.
    Engine::App().Time().TimeScale = 0;
    Player().PlaySound(sound_bow, false, 0.5f);
    Player().PlaySound(sound_gun, false, 1);
    stage->Wait(0.4);
    EXPECT_TRUE(stage->Sounds.empty());
    stage->Wait(0.2);
    // At 0.6 s the bow, due at 0.5 s, has sounded. The gun is due at 1 s, and the setting counts
    // when the delay ends, so it stays silent.
    Switch(SettingType::sound, false);
    stage->Wait(1);
    EXPECT_THAT(stage->Sounds, ElementsAre("sound_bow"));
}

TEST_F(SoundTest, MusicFadesInGoesOnAndFollowsItsSetting) {
    Player().PlayBackgroundMusic(sound_music_battle);
    stage->Wait(0.5);
    EXPECT_NEAR(Music().Volume(), 0.5, 0.02);
    // Asking for the track that already plays must not start it again; the other track then
    // replaces it.
    Player().PlayBackgroundMusic(sound_music_battle);
    Player().PlayBackgroundMusic(sound_music_main);

    Switch(SettingType::music, false);
    stage->Wait(1.1);
    EXPECT_FALSE(Music().IsPlaying());
    // Switching music on starts the last track anew, which is the second sound_music_main in the
    // list.
    Switch(SettingType::music, true);
    stage->Wait(1.1);
    EXPECT_EQ(Music().Volume(), 1);
    EXPECT_THAT(stage->Sounds, ElementsAre("sound_music_battle", "sound_music_main", "sound_music_main"));
}

TEST_F(SoundTest, ARestoredGameWithoutMusicSilencesTheRunningTrack) {
    Player().PlayBackgroundMusic(sound_music_main);
    const auto restored = std::make_shared<Setting::PlayerSettingCollection>();
    restored->IsOnMusic = false;
    Singleton::Of<SaveLoad::SaveLoadService>()
        .SaveOverride(Setting::SettingService::COLLECTION_NAME, restored)
        .Forget();
    // The setting goes off through a reload and not through Switch. The next request must heed it,
    // even for the track that is already running.
    PlayerService::SettingService().ReloadPlayerCollection();

    Player().PlayBackgroundMusic(sound_music_main);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundTest, AnInterruptedFadeOutEndsAtFullVolumeOrInSilence) {
    Player().PlayBackgroundMusic(sound_music_main);
    Switch(SettingType::music, false);
    stage->Wait(0.7);
    // Turned back on 0.7 s into the fade-out, the volume must climb to full again instead of
    // finishing its way down.
    Switch(SettingType::music, true);
    stage->Wait(1);
    EXPECT_EQ(Music().Volume(), 1);

    Switch(SettingType::music, false);
    stage->Wait(0.3);
    // With the setting off, asking for the running track must not rescue it from the fade. Both
    // halves together start the clip just once.
    Player().PlayBackgroundMusic(sound_music_main);
    stage->Wait(1);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(stage->Sounds.size(), 1u);
}

TEST_F(SoundTest, APlaylistLoopsItsLastTrackUnlessOtherMusicEndsIt) {
    Player().PlayOrderedBgm({sound_bow, sound_gun});
    // The first track must end for the next to follow, so looping is on only once the last one
    // plays.
    EXPECT_FALSE(Music().Loop);
    stage->Wait(3);
    EXPECT_TRUE(Music().Loop);

    Player().PlayOrderedBgm({sound_bow, sound_coin});
    // Ends the playlist during its first track, so sound_coin is absent from the list below.
    Player().PlayBackgroundMusic(sound_music_main);
    stage->Wait(3);
    EXPECT_THAT(stage->Sounds, ElementsAre("sound_bow", "sound_gun", "sound_bow", "sound_music_main"));
}

}  // namespace
