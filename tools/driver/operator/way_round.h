#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <vector>

// How a machine crosses a site to a point without touching what stands there, as a driver steers round a parked
// truck rather than through it.
namespace bw::driver {

/// The corners that a machine passes on the shortest way in the plan from `from` to `to` that keeps `clearance` metres
/// from every box: none when the straight line is clear. A box that the machine stands closer to than that already, as
/// one does beside what it worked next to, is kept at the distance that it has. Corners where `drivable` does not hold
/// are not used; when no way round is found, there are none, and the machine goes straight.
std::vector<Vec3> WayRound(Vec3 from, Vec3 to, const std::vector<Bounds>& around, float clearance,
                           const std::function<bool(Vec3)>& drivable = {});

} // namespace bw::driver
