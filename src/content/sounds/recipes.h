#pragma once

#include "engine/audio/audio_clip.h"

/// What the sound recipes share.
namespace bw::sounds::recipes {

inline constexpr float kJoinSeconds = 0.08f; ///< Blended across the end of a loop.
inline constexpr float kLoopPeak = 0.7f;     ///< Leaves room for a few at once.

/// A clip of `seconds` that loops: `make` is asked for a signal a join longer, whose end is blended into its start.
AudioClipPtr Loop(float seconds, float peak, std::function<Signal(float seconds)> make);

/// A slow swell in 0.6..1 that repeats `cycles` times in `loopSeconds`, so that a loop shaped by it joins smoothly.
Signal::Shape Swell(float loopSeconds, int cycles, float phase = 0);

/// Short ticks of noise at random moments: stones, bubbles, twigs.
Signal Grains(float seconds, int count, float lowHertz, float highHertz, std::uint64_t seed);

} // namespace bw::sounds::recipes
