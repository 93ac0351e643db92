/*
 * Records the engine's sound into memory and measures the samples. The fixture puts a listener in
 * the scene with a source five metres to its right, and sends that source through a mixer group
 * nested in another. To record, each tick of the engine is followed by an update of the recorder
 * and then by taking that tick's samples, in this order. The tests change the pitch, the mixer or
 * an engine's load and compare peaks, frequency or loudness; the last one examines a bare signal
 * without an engine.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/machine_sounds.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        Object::Create("Ears").At({4000, 55, 2500}).Add<AudioListener>();
        source.clip = MakeClip(1, [] { return Signal::Tone(1, 6000).Gain(0.5f); });
        // The inner call runs first and makes Game the parent of Outside, so a level set on Game
        // reaches the source too.
        source.output = mixer.AddGroup("Outside", mixer.AddGroup("Game"));
    }

    /// The left channel of that many ticks, after ten ticks for changes to settle.
    std::vector<float> RecordLeft(int ticks) {
        std::vector<std::int16_t> samples;
        for (int tick = 0; tick < 10 + ticks; ++tick) {
            if (tick == 10) samples.clear();
            Tick();
            recorder->Update();
            recorder->RecordTick(samples);
        }
        std::vector<float> left;
        // Samples alternate left and right, so the even places are the left channel. The division
        // brings 16-bit values to about -1 to 1.
        for (std::size_t i = 0; i < samples.size(); i += 2) left.push_back(samples[i] / 32767.0f);
        return left;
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
        // Even places go to x, the left peak, and odd ones to y, the right. Values stay in 16-bit
        // units, up to 32768.
        for (int i = 0; i < Count(samples); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(float(samples[i])));
        return peak;
    }

    AudioMixer mixer;
    AudioSource& source = Object::Create("Horn").At({4005, 55, 2500}).Add<AudioSource>();
    std::unique_ptr<AudioOutput> recorder = AudioOutput::OpenRecorder();
};

// The clip lasts one second. Had the second Play restarted it at 0.9 s, it would still be sounding
// at 1.1 s.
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

    // The ten ticks that Listen throws away last about 0.17 s, which covers this transition of 0.1
    // s.
    mixer.AddSnapshot().Set("Outside", 0, 0.1f).TransitionTo(0.1f);
    EXPECT_THAT(Listen().y, testing::AllOf(testing::Gt(0), testing::Lt(open.y / 4)));

    mixer.SetFloat("Game", kSilentDecibels);
    EXPECT_EQ(Listen(), Vec2{});
}

/// From the rising zero crossings.
float Hertz(const std::vector<float>& samples) {
    // A wave rises through zero once in each period, so rises over seconds give the frequency.
    // Half a second of 440 Hz has about 220 rises, and a miscount of one at an edge is under half
    // a percent.
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * float(AudioOutput::kRecordingRate) / float(samples.size());
}

// The root of the mean square, which needs at least one sample.
float Loudness(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

TEST_F(AudioTest, ARenderedToneKeepsItsFrequencyAndFollowsThePitch) {
    source.clip = MakeClip(2, [] { return Signal::Tone(2, 440).Gain(0.5f); });
    source.spatial = false;
    source.loop = true;
    for (const float pitch : {1.0f, 1.5f}) {
        source.pitch = pitch;
        // A Play on a running source would be ignored, so the second round stops it first to begin
        // afresh at the new pitch.
        source.Stop();
        source.Play();
        EXPECT_NEAR(Hertz(RecordLeft(30)), 440 * pitch, 440 * pitch * 0.02f) << "at pitch " << pitch;
    }
}

TEST_F(AudioTest, AnEngineSoundsHarderAndHigherAsItWorks) {
    source.Stop();
    Object& machine = Object::Create("Machine").At({4000, 55, 2504}); // Ahead, heard on both sides.
    EngineSound& engine = EngineSound::AddTo(machine, MachineSounds::EngineIdle(30), MachineSounds::EngineLabour(30));
    const float idling = Loudness(RecordLeft(30));
    EXPECT_GT(idling, 0.01f);

    engine.speed = engine.load = 1;
    Tick(3);
    EXPECT_GT(engine.heardLoad(), 0) << "it begins to follow at once";
    EXPECT_LT(engine.heardLoad(), 0.5f) << "but does not jump";
    Wait(2);
    EXPECT_NEAR(engine.idle->pitch, engine.topPitch, 0.01f);
    EXPECT_GT(Loudness(RecordLeft(30)), 1.5f * idling);
}

// A tone of 50.3 periods a second does not fit into one second: cut off plainly, it would end
// partway through a period and jump when looped.
TEST(SignalTest, ASeamlessLoopJoinsItsEndToItsStart) {
    const Signal hum = Signal::Tone(1, 50.3f).Seamless(0.1f);
    EXPECT_NEAR(hum.samples.back(), hum.samples.front(), 0.02f);
}

} // namespace
} // namespace bw
