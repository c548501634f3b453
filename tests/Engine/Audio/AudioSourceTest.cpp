/*
 * Plays a clip made of bare headers and checks when the source stops. Game time is frozen
 * throughout, so the clip can only end by real time.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Scene.h"
#include "Support/StageTest.h"

namespace {

using namespace Engine;
using namespace std::string_view_literals;

using AudioSourceTest = Testing::StageTest;

TEST_F(AudioSourceTest, AClipEndsInRealTimeAndALoopWithItsObject) {
    // Only the headers: 50 samples at 100 a second.
    assets.Write("test_beep.ogg", "\x01vorbis\0\0\0\0\x01\x64\0\0\0OggS\0\0\x32\0\0\0"sv);
    Boot();
    App().Time().TimeScale = 0;
    auto& source = App().Scene().Create("speaker").AddComponent<AudioSource>();
    source.Clip = App().Assets().Load<AudioClip>("test_beep");
    source.Play();
    // The clip lasts 50 / 100 = 0.5 seconds, so the checks fall at 0.45 and 0.55.
    stage->Wait(0.45);
    EXPECT_TRUE(source.IsPlaying());
    stage->Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    stage->Wait(1);
    EXPECT_TRUE(source.IsPlaying());
    source.Node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Playing on an inactive object makes no sound, so the list stays at two.
    source.Play();
    EXPECT_THAT(stage->Sounds, testing::ElementsAre("test_beep", "test_beep"));
}

}  // namespace
