/*
 * Checks when effects and music count as started, playing and ended, once with a dummy device and
 * once with none. The same expectations hold for both, so they rest on the frames a test runs and
 * not on sound being heard.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>

#include "engine/assets/Resources.h"
#include "support/engine/EngineFixture.h"

namespace {

/// Everything must go the same with and without a device.
class AudioTest : public EngineFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        AddResource("Beep.ogg", "");
        // The empty resource gives sox a path to overwrite with two seconds of tone.
        const std::string synthesise =
            "sox -n -r 44100 '" + Resources::Locate("Beep.ogg")->string() + "' synth 2 sine 440";
        ASSERT_EQ(std::system(synthesise.c_str()), 0);
        // Set before the device is opened, since SDL picks its driver then.
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
        ASSERT_EQ(audio.OpenDevice(), GetParam());
    }

    Audio& audio = Audio::Get();
};

TEST_P(AudioTest, AnEffectStartsOnceAFrameUnlessMuted) {
    int started = 0;
    const Subscription counting = audio.Played.Subscribe([&](std::string_view) { ++started; });
    EXPECT_FALSE(audio.PlayEffect("Missing"));
    for (int frame = 0; frame < 40; ++frame, RunFrames()) {
        EXPECT_TRUE(audio.PlayEffect("Beep") && audio.PlayEffect("Beep"));
    }
    // The loop ended by running a frame, so here muting alone keeps the effect from starting.
    audio.SetEffectsMuted(true);
    EXPECT_TRUE(audio.PlayEffect("Beep"));
    EXPECT_EQ(started, 40);
}

TEST_P(AudioTest, MusicEndsAfterItsLengthNotCountingPauses) {
    ASSERT_TRUE(audio.PlayMusic("Beep", false));
    EXPECT_FALSE(audio.PlayMusic("Missing", true));
    audio.SetPaused(true);
    RunSeconds(5);
    audio.SetPaused(false);
    RunSeconds(1.9);
    EXPECT_TRUE(audio.IsMusicPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(audio.MusicPath(), "Beep");

    audio.PlayMusic("Beep", true);
    RunSeconds(5);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

}  // namespace
