#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/synth.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bw {

/// What the loopback device heard: the left channel, in -1..1, at the recording rate.
struct Recording {
    std::vector<float> samples;

    /// The left channel of a WAV file of `EncodeWav`. Throws for bytes that are no such file.
    static Recording FromWav(std::string_view bytes);

    /// Only what lies between the two rates, roughly: each side falls off by 12 dB an octave.
    Recording Band(float lowHertz, float highHertz) const;
    float Peak() const;
    float Loudness() const;
    /// The loudness of the change from sample to sample: of the treble, more than of the bass.
    float Brightness() const;
    /// Of the strongest repeat in the sound, between the two rates.
    float FundamentalHertz(float lowHertz, float highHertz) const;
    /// The largest change from one sample to the next, among those from `from` up to `to`.
    float LargestJump(std::size_t from, std::size_t to) const;
    /// The change from sample to sample that only one in a thousand exceeds. A click stands out far above it.
    float RareJump() const;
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

} // namespace bw
