/*
 * Makes mono signals and shapes them in place. Tone, Sweep and Noise all fill their samples
 * through Of, and Decay and Fade both work through Envelope. The three filters share one routine
 * and differ only in which of its responses they pick. Shaping methods return the signal itself,
 * so the order of a chain is the order of processing.
 */
#include "engine/audio/synth.h"

#include "engine/core/random.h"

#include <algorithm>

namespace bw {
namespace {

// A negative length counts as none.
std::size_t SamplesIn(float seconds) { return std::max(RoundToInt(seconds * Signal::kRate), 0); }

/// `phase` is in 0..1.
float WaveAt(Signal::Wave wave, float phase) {
    switch (wave) {
    // The quarter-cycle shift makes the triangle start at 0 and rise, as the sine does: phase 0
    // gives 0, 0.25 gives 1 and 0.75 gives -1.
    case Signal::Wave::Triangle: return 4 * PingPong(phase + 0.25f, 0.5f) - 1;
    case Signal::Wave::Saw: return 2 * Repeat(phase + 0.5f, 1) - 1;
    case Signal::Wave::Square: return phase < 0.5f ? 1 : -1;
    default: return std::sin(2 * kPi * phase);
    }
}

} // namespace

Signal Signal::Silence(float seconds) { return {std::vector<float>(SamplesIn(seconds))}; }

Signal Signal::Of(float seconds, const Shape& value) {
    Signal signal = Silence(seconds);
    for (std::size_t i = 0; i < signal.samples.size(); ++i) signal.samples[i] = value(float(i) / kRate);
    return signal;
}

Signal Signal::Tone(float seconds, float hertz, Wave wave) {
    return Sweep(
        seconds, [hertz](float /*time*/) { return hertz; }, wave);
}

Signal Signal::Sweep(float seconds, const Shape& hertz, Wave wave) {
    // Phase is summed step by step, not computed as frequency times time, so a change of frequency
    // bends the wave without a jump. Wrapping it keeps it precise in long signals.
    double phase = 0;
    return Of(seconds, [&](float time) {
        const float value = WaveAt(wave, float(phase));
        phase += double(hertz(time)) / kRate;
        phase -= std::floor(phase);
        return value;
    });
}

Signal Signal::Noise(float seconds, std::uint64_t seed) {
    Random random(seed);
    return Of(seconds, [&](float /*time*/) { return random.Range(-1, 1); });
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Mix(const Signal& other, float gain, float atSeconds) {
    const std::size_t offset = SamplesIn(atSeconds);
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Signal& Signal::Envelope(const Shape& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(float(i) / kRate);
    return *this;
}

Signal& Signal::Decay(float seconds) {
    return Envelope([seconds](float time) { return std::exp(-time / seconds); });
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    // A length of 0 returns 1 before the division is reached.
    const auto ramp = [](float time, float length) { return time >= length ? 1 : SmoothStep(0, 1, time / length); };
    return Envelope([&, end = seconds()](float time) { return ramp(time, inSeconds) * ramp(end - time, outSeconds); });
}

Signal& Signal::LowPass(float hertz, float resonance) { return Filter(hertz, resonance, {1, 0, 0}); }
// Dividing by the resonance holds the gain at the centre frequency to 1, however narrow the band.
Signal& Signal::BandPass(float hertz, float resonance) { return Filter(hertz, resonance, {0, 1 / resonance, 0}); }
Signal& Signal::HighPass(float hertz, float resonance) { return Filter(hertz, resonance, {0, 0, 1}); }

// A state-variable filter: one pass gives all three responses, and it is stable at any frequency.
Signal& Signal::Filter(float hertz, float resonance, FilterTaps taps) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is capped at 0.49 of
    // it, 15,680 Hz.
    const float g = std::tan(kPi * std::min(hertz / kRate, 0.49f)), damping = 1 / resonance;
    float bandState = 0, lowState = 0;
    for (float& sample : samples) {
        // The high output depends on this sample's own band and low outputs; solving for it first
        // avoids a delay in the feedback.
        const float high = (sample - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = band + g * high;
        lowState = low + g * band;
        sample = taps.low * low + taps.band * band + taps.high * high;
    }
    return *this;
}

Signal& Signal::Saturate(float drive) {
    for (float& sample : samples) sample = std::tanh(sample * drive);
    return *this;
}

// A silent signal has a peak of 0, gets a gain of 0 and stays silent.
Signal& Signal::Normalize(float peak) { return Gain(DivideOrZero(peak, Peak())); }

Signal& Signal::Seamless(float overlapSeconds) {
    // At most half is blended, so the tail never overlaps the start it is mixed into. With 2.05 s
    // and an overlap of 0.05 s, 65,600 samples become 64,000. The new first sample is the old one
    // at 64,000, which directly followed the new last one.
    const std::size_t overlap = std::min(SamplesIn(overlapSeconds), samples.size() / 2);
    const std::size_t length = samples.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i)
        samples[i] = SmoothStep(samples[length + i], samples[i], float(i) / float(overlap));
    samples.resize(length);
    return *this;
}

} // namespace bw
