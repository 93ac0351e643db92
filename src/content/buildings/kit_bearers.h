#pragma once

#include "engine/core/geometry.h"

namespace bw {
class Object;
} // namespace bw

namespace bw::buildings {

/// Metres of the timbers under a kit's piece that waits at a yard: the room that the forks need under it.
float BearerHeight();

/// Puts two timbers under a kit's piece that waits at a yard, as a pallet has runners, so that a forklift can take it
/// there and set it down on a bed: they run along the z of the row that it lies in, one either side of the forks, under
/// it. `shape` is the box of what it shows, in its own frame, and `lying` how it is turned in the row.
void AddBearers(Object& piece, const Bounds& shape, Quat lying);

} // namespace bw::buildings
