#include "engine/audio/machine_sounds.h"

#include "engine/core/math.h"

namespace bw::MachineSounds {
namespace {

constexpr float kLoopSeconds = 2;     ///< Long enough that the noise in a loop is not heard to repeat.
constexpr float kJoinSeconds = 0.05f; ///< Blended across the end of a loop.
constexpr float kPeak = 0.8f;         ///< Leaves headroom for several sounds at once.
constexpr float kBeepSeconds = 0.5f;  ///< Of the tone; the pause is as long.
constexpr float kClickSeconds = 0.04f;

/// The loop's length rounded to whole firings, so that the pulse does not stumble where the loop joins.
float WholeCycles(float seconds, float hertz) { return std::max(std::round(seconds * hertz), 1.0f) / hertz; }

/// Sharp firing pulses with a little noise between them, as the exhaust lets them through.
Signal Firing(float seconds, float firingHertz, float roughness) {
    Signal pulses = Signal::Tone(seconds, firingHertz, Signal::Wave::Saw).Saturate(1 + 4 * roughness);
    pulses.Mix(Signal::Noise(seconds, 7).LowPass(firingHertz * 6), 0.15f + 0.5f * roughness);
    return pulses.LowPass(firingHertz * (4 + 6 * roughness)).Mix(Signal::Tone(seconds, firingHertz / 2), 0.3f);
}

/// A signal `kJoinSeconds` longer than its loop, whose extra end is blended into its start.
Signal Looped(Signal signal) {
    signal.Seamless(kJoinSeconds).Normalize(kPeak);
    return signal;
}

} // namespace

AudioClipPtr EngineIdle(float firingHertz) {
    const float loop = WholeCycles(kLoopSeconds, firingHertz), seconds = loop + kJoinSeconds;
    return MakeClip(loop, [=] { return Looped(Firing(seconds, firingHertz, 0)); });
}

AudioClipPtr EngineLabour(float firingHertz) {
    const float loop = WholeCycles(kLoopSeconds, firingHertz), seconds = loop + kJoinSeconds;
    return MakeClip(loop, [=] {
        return Looped(Firing(seconds, firingHertz, 1).Mix(Signal::Noise(seconds, 11).BandPass(900, 0.8f), 0.2f));
    });
}

AudioClipPtr Hydraulics() {
    return MakeClip(kLoopSeconds, [] {
        constexpr float kPumpHertz = 420;
        constexpr float kSeconds = kLoopSeconds + kJoinSeconds;
        const auto wobble = [](float time) { return kPumpHertz * (1 + 0.01f * SinDeg(360 * 3 * time)); };
        Signal whine = Signal::Sweep(kSeconds, wobble, Signal::Wave::Triangle).Gain(0.3f);
        whine.Mix(Signal::Noise(kSeconds, 3).BandPass(2500, 0.7f), 0.6f);
        return Looped(std::move(whine));
    });
}

AudioClipPtr ReversingBeep(float hertz) {
    // The clip pads the tone with the pause.
    return MakeClip(2 * kBeepSeconds, [hertz] {
        Signal beep = Signal::Tone(kBeepSeconds, hertz, Signal::Wave::Square).LowPass(3 * hertz);
        beep.Fade(0.01f, 0.01f).Normalize(kPeak);
        return beep;
    });
}

AudioClipPtr Click() {
    return MakeClip(kClickSeconds, [] {
        Signal click = Signal::Noise(kClickSeconds, 5).HighPass(2000).Decay(0.004f);
        click.Mix(Signal::Tone(kClickSeconds, 3200).Decay(0.006f), 0.5f).Normalize(kPeak);
        return click;
    });
}

} // namespace bw::MachineSounds
