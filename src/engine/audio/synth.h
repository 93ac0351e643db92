#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace bw {

/// A mono signal, and the small synthesiser that makes and shapes one. The calls chain:
///
///     Signal::Noise(0.4f).LowPass(300).Decay(0.08f).Mix(Signal::Tone(0.4f, 60).Decay(0.1f)).Normalize(0.8f)
class Signal {
public:
    static constexpr int kRate = 32'000; ///< Samples a second.

    enum class Wave { Sine, Triangle, Saw, Square };
    /// A value for each moment, in seconds from the start.
    using Shape = std::function<float(float seconds)>;

    std::vector<float> samples;

    static Signal Silence(float seconds);
    static Signal Of(float seconds, const Shape& value);
    static Signal Tone(float seconds, float hertz, Wave wave = Wave::Sine);
    /// A tone whose frequency changes.
    static Signal Sweep(float seconds, const Shape& hertz, Wave wave = Wave::Sine);
    static Signal Noise(float seconds, std::uint64_t seed = 1);

    float seconds() const { return float(samples.size()) / kRate; }
    float Peak() const;

    /// Adds another signal from that moment on, and grows to hold it.
    Signal& Mix(const Signal& other, float gain = 1, float atSeconds = 0);
    Signal& Gain(float gain);
    Signal& Envelope(const Shape& gain);
    /// Dies away, to about a third in each `seconds`.
    Signal& Decay(float seconds);
    Signal& Fade(float inSeconds, float outSeconds);
    Signal& LowPass(float hertz, float resonance = 0.707f);
    Signal& HighPass(float hertz, float resonance = 0.707f);
    Signal& BandPass(float hertz, float resonance = 1);
    /// Rounds the peaks off; more `drive` is rougher.
    Signal& Saturate(float drive);
    Signal& Normalize(float peak);
    /// Blends the last `overlapSeconds` into the start and cuts them off, so that it loops without a click.
    Signal& Seamless(float overlapSeconds);

private:
    struct FilterTaps {
        float low, band, high;
    };
    Signal& Filter(float hertz, float resonance, FilterTaps taps);
};

} // namespace bw
