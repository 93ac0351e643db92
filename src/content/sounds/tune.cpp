#include "content/sounds/recipes.h"
#include "content/sounds/sounds.h"

#include "engine/core/math.h"

namespace bw::sounds {
namespace {

constexpr float kBeatSeconds = 0.75f; ///< 80 beats a minute: unhurried.
constexpr int kBeats = 32;            ///< Eight bars of four.
constexpr float kTuneSeconds = kBeats * kBeatSeconds;
constexpr float kTunePeak = 0.45f;   ///< Music sits under the game's own sounds.
constexpr float kTailSeconds = 1.5f; ///< The notes ring on for so long.

/// Semitones from A 220 Hz, and beats.
struct Note {
    int semitone;
    int beats;
};

// A pentatonic air that comes home to A at the end of the eighth bar.
constexpr Note kMelody[] = {{19, 1}, {17, 1}, {15, 2}, {12, 2}, {10, 1}, {12, 1}, {15, 2}, {17, 2}, {19, 2},
                            {22, 1}, {19, 1}, {17, 2}, {15, 2}, {12, 4}, {15, 2}, {17, 2}, {15, 2}, {12, 2}};
// One root a bar, under it.
constexpr int kBass[] = {-12, -16, -9, -14, -12, -16, -14, -17};

float HertzOf(int semitone) { return 220 * std::pow(2.0f, float(semitone) / 12); }

/// A soft plucked note, round like a marimba's.
Signal Pluck(int semitone, float seconds) {
    const float hertz = HertzOf(semitone);
    Signal note = Signal::Tone(seconds, hertz, Signal::Wave::Triangle);
    note.Mix(Signal::Tone(seconds, 2 * hertz), 0.2f).Decay(0.5f);
    return note.Fade(0.01f, 0.2f);
}

/// A held low note that swells in.
Signal Pad(int semitone, float seconds) {
    Signal pad = Signal::Tone(seconds, HertzOf(semitone)).Mix(Signal::Tone(seconds, HertzOf(semitone + 7)), 0.3f);
    return pad.Fade(0.3f, 0.6f);
}

/// Adds what rings on past the end to the start, as it sounds when the tune comes round again, and cuts it off.
void WrapTail(Signal& signal, float loopSeconds) {
    const std::size_t length = std::size_t(RoundToInt(loopSeconds * Signal::kRate));
    for (std::size_t i = length; i < signal.samples.size(); ++i) signal.samples[i % length] += signal.samples[i];
    signal.samples.resize(length);
}

} // namespace

AudioClipPtr Tune() {
    static const AudioClipPtr clip = MakeClip(kTuneSeconds, [] {
        Signal tune = Signal::Silence(kTuneSeconds + kTailSeconds);
        float at = 0;
        for (const auto& [semitone, beats] : kMelody) {
            tune.Mix(Pluck(semitone, beats * kBeatSeconds + kTailSeconds), 0.6f, at);
            at += beats * kBeatSeconds;
        }
        for (int bar = 0; bar < int(std::size(kBass)); ++bar)
            tune.Mix(Pad(kBass[bar], 4 * kBeatSeconds + 0.5f), 0.35f, bar * 4 * kBeatSeconds);
        tune.LowPass(3000);
        WrapTail(tune, kTuneSeconds);
        return tune.Normalize(kTunePeak);
    });
    return clip;
}

} // namespace bw::sounds
