/*
 * Holds what the sound recipes share: a wrapper that makes a signal loop, a periodic swell and a
 * scatter of noise grains.
 */
#include "content/sounds/recipes.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace bw::sounds::recipes {

AudioClipPtr Loop(float seconds, float peak, std::function<Signal(float seconds)> make) {
    return MakeClip(seconds, [=] {
        Signal signal = make(seconds + kJoinSeconds);
        // Normalised after the blend, which itself changes the levels.
        signal.Seamless(kJoinSeconds).Normalize(peak);
        return signal;
    });
}

Signal::Shape Swell(float loopSeconds, int cycles, float phase) {
    // `phase` is in turns: 0.25 starts at the crest, 1.0.
    return [=](float time) { return 0.8f + 0.2f * std::sin(2 * kPi * (cycles * time / loopSeconds + phase)); };
}

Signal Grains(float seconds, int count, float lowHertz, float highHertz, std::uint64_t seed) {
    constexpr float kGrainSeconds = 0.02f, kGrainDecaySeconds = 0.004f;
    Random random(seed);
    Signal grains = Signal::Silence(seconds);
    for (int i = 0; i < count; ++i) {
        // Each grain has its own noise; seeds of different callers stay apart while `count` is at
        // most 1000.
        Signal grain = Signal::Noise(kGrainSeconds, seed * 1000 + i);
        grain.BandPass(random.Range(lowHertz, highHertz), 2).Decay(kGrainDecaySeconds);
        grains.Mix(grain, random.Range(0.3f, 1), random.Range(0, seconds - kGrainSeconds));
    }
    // Fixes the length, whatever the mixing left.
    grains.samples.resize(std::size_t(seconds * Signal::kRate));
    return grains;
}

} // namespace bw::sounds::recipes
