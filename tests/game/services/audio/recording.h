#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/synth.h"

#include <memory>
#include <vector>

namespace bw {

/// What the loopback device heard: the left channel, in -1..1, at the recording rate.
struct Recording {
    std::vector<float> samples;

    float Peak() const;
    float Loudness() const;
    /// The loudness of the change from sample to sample: of the treble, more than of the bass.
    float Brightness() const;
    /// Of the strongest repeat in the sound, between the two rates.
    float FundamentalHertz(float lowHertz, float highHertz) const;
};

/// Records what the running game sounds like, tick by tick, from wherever its listener is.
class Recorder {
public:
    Recorder() : output_(AudioOutput::OpenRecorder()) {}

    /// Calls `tick` once a tick, for that long.
    Recording Record(float seconds, const std::function<void()>& tick);

private:
    std::unique_ptr<AudioOutput> output_;
};

/// The largest jump between neighbouring samples, as a share of the clip's loudest, across its seam and within it.
struct SeamJumps {
    float seam, within;
};
/// `within` is the 99.9th percentile of the jumps inside the signal, as a loop is not of a steady sound.
SeamJumps JumpsOf(const Signal& loop);

} // namespace bw
