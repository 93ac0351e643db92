/*
 * Synthesises the signal anew on each call, so callers should keep the result.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/math.h"

namespace bw {

Signal AudioClip::Render() const {
    Signal signal = make_();
    signal.samples.resize(RoundToInt(seconds_ * Signal::kRate));
    return signal;
}

} // namespace bw
