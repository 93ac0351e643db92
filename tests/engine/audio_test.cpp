#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Object::Create("Ears").At({4000, 55, 2500}).Add<AudioListener>();
        source.clip = MakeClip(1, [] { return Signal::Tone(1, 6000).Gain(0.5f); });
        source.output = mixer.AddGroup("Outside", mixer.AddGroup("Game"));
    }

    /// The loudest left and right samples, once changes have settled.
    Vec2 Listen() {
        std::vector<std::int16_t> samples;
        for (int tick = 0; tick < 20; ++tick) {
            if (tick == 10) samples.clear();
            Tick();
            recorder->Update();
            recorder->RecordTick(samples);
        }
        Vec2 peak;
        for (int i = 0; i < Count(samples); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(float(samples[i])));
        return peak;
    }

    AudioMixer mixer;
    AudioSource& source = Object::Create("Horn").At({4005, 55, 2500}).Add<AudioSource>();
    std::unique_ptr<AudioOutput> recorder = AudioOutput::OpenRecorder();
};

TEST_F(AudioTest, PlayingARunningSourceDoesNotRestartIt) {
    source.Play();
    Wait(0.9f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, WhatIsHeardFollowsThePlaceTheSnapshotAndTheLevel) {
    source.loop = true;
    source.Play();
    const Vec2 open = Listen();
    EXPECT_GT(open.y, 8000);
    EXPECT_LT(open.x, open.y / 2);

    mixer.AddSnapshot().Set("Outside", 0, 0.1f).TransitionTo(0.1f);
    EXPECT_THAT(Listen().y, testing::AllOf(testing::Gt(0), testing::Lt(open.y / 4)));

    mixer.SetFloat("Game", kSilentDecibels);
    EXPECT_EQ(Listen(), Vec2{});
}

TEST(SignalTest, ASeamlessLoopJoinsItsEndToItsStart) {
    const Signal hum = Signal::Tone(1, 50.3f).Seamless(0.1f);
    EXPECT_NEAR(hum.samples.back(), hum.samples.front(), 0.02f);
}

} // namespace
} // namespace bw
