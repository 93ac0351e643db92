/*
 * Synthesises the ambiences, birdsong and a dog's bark from seeded noise, tones and sweeps. The
 * ambiences are recipes handed to Loop, which asks for a little more than the loop's length and
 * blends the surplus into the start; the calls go straight to MakeClip and set their own peak.
 * Function-local statics hold the clips, so later calls share the first one's.
 */
#include "content/sounds/recipes.h"
#include "content/sounds/sounds.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <array>

namespace bw::sounds {
namespace {

using namespace recipes;

constexpr float kAmbienceSeconds = 6; ///< Long enough that the loop is not heard to repeat.
constexpr float kAmbiencePeak = 0.5f;
constexpr float kCallPeak = 0.6f;

/// One chirp: a quick rise, or a fall, of a whistle.
Signal Chirp(float seconds, float fromHertz, float toHertz) {
    Signal chirp = Signal::Sweep(seconds, [=](float time) { return Lerp(fromHertz, toHertz, time / seconds); });
    return chirp.Fade(0.006f, seconds / 3);
}

} // namespace

AudioClipPtr TownAmbience() {
    static const AudioClipPtr clip = Loop(kAmbienceSeconds, kAmbiencePeak, [](float seconds) {
        // Swells are timed by kAmbienceSeconds, not by `seconds`, which is a join longer (6.08).
        // With whole cycles in 6 s, the level from 6 to 6.08 s equals that from 0 to 0.08 s, where
        // the two are blended.
        Signal hum = Signal::Noise(seconds, 61).LowPass(220).Envelope(Swell(kAmbienceSeconds, 2));
        // Two cycles against three, and another seed: the layers neither swell together nor share
        // their noise.
        hum.Mix(Signal::Noise(seconds, 62).BandPass(700, 0.6f).Envelope(Swell(kAmbienceSeconds, 3, 0.3f)), 0.35f);
        // 98 Hz makes 588 whole cycles in 6 s, so the tone meets itself in phase at the join.
        hum.Mix(Signal::Tone(seconds, 98).Gain(0.05f)); // Engines and fans, far off.
        return hum;
    });
    return clip;
}

AudioClipPtr CountrysideAmbience() {
    static const AudioClipPtr clip = Loop(kAmbienceSeconds, kAmbiencePeak, [](float seconds) {
        Signal wind = Signal::Noise(seconds, 71).BandPass(380, 0.5f).Envelope(Swell(kAmbienceSeconds, 1));
        // A phase of 0.5 turns the swell over: the rumble starts by sinking while the wind above
        // it rises.
        wind.Mix(Signal::Noise(seconds, 72).LowPass(120).Envelope(Swell(kAmbienceSeconds, 2, 0.5f)), 0.6f);
        return wind;
    });
    return clip;
}

AudioClipPtr ForestAmbience() {
    static const AudioClipPtr clip = Loop(kAmbienceSeconds, kAmbiencePeak, [](float seconds) {
        Signal leaves = Signal::Noise(seconds, 81).BandPass(2200, 0.5f).Envelope(Swell(kAmbienceSeconds, 2));
        leaves.Mix(Signal::Noise(seconds, 82).BandPass(300, 0.5f).Envelope(Swell(kAmbienceSeconds, 1, 0.25f)), 0.7f);
        leaves.Mix(Grains(seconds, 40, 2500, 6000, 83), 0.15f); // Twigs and rustles.
        return leaves;
    });
    return clip;
}

AudioClipPtr RiverAmbience() {
    static const AudioClipPtr clip = Loop(kAmbienceSeconds, kAmbiencePeak, [](float seconds) {
        Signal water = Signal::Noise(seconds, 91).BandPass(1100, 0.6f).Envelope(Swell(kAmbienceSeconds, 4));
        water.Mix(Signal::Noise(seconds, 92).LowPass(400), 0.6f);
        // About 36 grains a second, against fewer than 7 in the forest, so they run together
        // instead of ticking singly.
        water.Mix(Grains(seconds, 220, 600, 2400, 93), 0.2f); // Splashes over the stones.
        return water;
    });
    return clip;
}

AudioClipPtr Birdsong(int variant) {
    constexpr float kSeconds = 1.2f;
    // The first call makes every variant, whichever one it asks for.
    static const std::array<AudioClipPtr, kBirdsongVariants> clips = [] {
        std::array<AudioClipPtr, kBirdsongVariants> made;
        for (int v = 0; v < kBirdsongVariants; ++v) {
            made[v] = MakeClip(kSeconds, [v] {
                // A fixed seed for each variant keeps its phrase the same from run to run. Adding
                // or reordering draws below changes the song.
                Random random(100 + v);
                Signal song = Signal::Silence(kSeconds);
                const float pitch = 2600 + 500 * float(v);
                float at = 0.02f;
                // The last chirp starts before 1.05 s and lasts at most 0.11 s, so it ends within
                // the 1.2 s clip.
                for (int note = 0; at < kSeconds - 0.15f; ++note) {
                    // Even notes rise and odd ones fall: variant 0 goes from 2600 Hz to 3900, then
                    // from 2600 to 2080.
                    const float length = random.Range(0.05f, 0.11f), rise = note % 2 == 0 ? 1.5f : 0.8f;
                    song.Mix(Chirp(length, pitch, pitch * rise), random.Range(0.6f, 1), at);
                    at += length + random.Range(0.02f, 0.09f);
                }
                return song.HighPass(1500).Normalize(kCallPeak);
            });
        }
        return made;
    }();
    // Any number is accepted, negative ones too: -1 gives -1 + 3 = 2, the last variant.
    return clips[std::size_t((variant % kBirdsongVariants + kBirdsongVariants) % kBirdsongVariants)];
}

AudioClipPtr DogBark() {
    constexpr float kSeconds = 0.9f, kBarkSeconds = 0.16f;
    static const AudioClipPtr clip = MakeClip(kSeconds, [] {
        Signal barks = Signal::Silence(kSeconds);
        for (const float at : {0.0f, 0.42f}) {
            // Falls from 520 Hz to 376 over the bark's 0.16 s.
            Signal bark = Signal::Sweep(
                kBarkSeconds, [](float time) { return 520 - 900 * time; }, Signal::Wave::Saw);
            bark.Mix(Signal::Noise(kBarkSeconds, 111), 0.3f).Saturate(2).BandPass(900, 0.8f).Fade(0.01f, 0.08f);
            barks.Mix(bark, 1, at);
        }
        return barks.LowPass(2500).Normalize(kCallPeak); // Dulled by the distance.
    });
    return clip;
}

} // namespace bw::sounds
