#pragma once

#include "engine/core/flags.h"

namespace bw {

/// A vehicle's mode. Camera points list the modes in which they are offered.
enum class VehicleState {
    None = 0,
    Active = 1,
    CHANGED = 2,
    CHANGED_CAMERA = 4,
    EMPTY = 8,
    FULL = 16,
    CHANGED_CAPACITY = 32,
    WORKING = 64,
};
constexpr bool IsFlags(VehicleState /*state*/) { return true; }

} // namespace bw
