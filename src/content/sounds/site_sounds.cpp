/*
 * Synthesises the sounds of work: dirt and concrete as two-second loops made through Loop, the
 * impact and the clank as single hits that decay and are normalised to a common peak. Each clip is
 * held in a function-local static and shared by later calls.
 */
#include "content/sounds/recipes.h"
#include "content/sounds/sounds.h"

#include "engine/core/math.h"

namespace bw::sounds {
namespace {

using namespace recipes;

constexpr float kWorkLoopSeconds = 2;
constexpr float kHitPeak = 0.8f;

} // namespace

AudioClipPtr Dirt() {
    static const AudioClipPtr clip = Loop(kWorkLoopSeconds, kLoopPeak, [](float seconds) {
        // Three whole swells in the loop's 2 s, not in the longer `seconds`, so that the level
        // matches at the join.
        Signal rush = Signal::Noise(seconds, 21).LowPass(500).Envelope(Swell(kWorkLoopSeconds, 3));
        rush.Mix(Signal::Noise(seconds, 22).BandPass(180, 0.7f), 0.8f);
        rush.Mix(Grains(seconds, 70, 900, 3500, 23), 0.25f); // Stones rattling down.
        return rush;
    });
    return clip;
}

AudioClipPtr Concrete() {
    static const AudioClipPtr clip = Loop(kWorkLoopSeconds, kLoopPeak, [](float seconds) {
        Signal slosh = Signal::Noise(seconds, 31).BandPass(260, 0.9f).Envelope(Swell(kWorkLoopSeconds, 5));
        slosh.Mix(Signal::Noise(seconds, 32).LowPass(120), 1.2f);
        // Bubbles: tones that rise as they burst.
        for (int i = 0; i < 14; ++i) {
            // Five pitches in turn, from 350 to 498 Hz, evenly spaced in time. The last bubble
            // starts at about 1.86 s and ends by 1.91, clear of the join.
            const float start = 350 + 37.0f * float(i % 5), at = float(i) * kWorkLoopSeconds / 14;
            // Rises by 40% in its 0.05 s: 350 Hz ends at 490.
            Signal bubble = Signal::Sweep(0.05f, [start](float time) { return start * (1 + 8 * time); });
            slosh.Mix(bubble.Fade(0.005f, 0.02f), 0.12f, at);
        }
        return slosh;
    });
    return clip;
}

AudioClipPtr Impact() {
    constexpr float kSeconds = 0.6f;
    static const AudioClipPtr clip = MakeClip(kSeconds, [] {
        // Drops from 70 Hz to 45 in the first quarter second; the clamp then holds it there.
        Signal thud = Signal::Sweep(kSeconds, [](float time) { return 70 - 25 * std::min(time * 4, 1.0f); });
        // The noise is decayed before it is mixed in, so the slap dies sooner than the thud under
        // it.
        thud.Decay(0.12f).Mix(Signal::Noise(0.15f, 41).LowPass(900).Decay(0.03f), 0.7f);
        thud.Fade(0.002f, 0.05f).Normalize(kHitPeak);
        return thud;
    });
    return clip;
}

AudioClipPtr MetalClank() {
    constexpr float kSeconds = 0.8f;
    static const AudioClipPtr clip = MakeClip(kSeconds, [] {
        // Steel rings at partials that are not in tune with each other.
        Signal clank = Signal::Noise(0.02f, 51).HighPass(1500).Decay(0.004f);
        // Hertz and decay in seconds: the higher the partial, the sooner it dies, which leaves the
        // 523 Hz one ringing last.
        constexpr float kPartials[][2] = {{523, 0.12f}, {1307, 0.08f}, {2210, 0.05f}, {3370, 0.03f}};
        for (const auto& [hertz, decay] : kPartials) clank.Mix(Signal::Tone(kSeconds, hertz).Decay(decay), 0.5f);
        clank.Fade(0.001f, 0.05f).Normalize(kHitPeak);
        return clank;
    });
    return clip;
}

} // namespace bw::sounds
