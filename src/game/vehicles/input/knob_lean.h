#pragma once

#include "engine/core/math.h"

namespace bw {

/// Degrees by which a control's knob leans at a value in -1..1.
constexpr float KnobLean(float value) {
    constexpr float kFullLean = 35;
    return Lerp(kFullLean, -kFullLean, (value + 1) / 2);
}

} // namespace bw
