#pragma once

#include "engine/core/geometry.h"

namespace bw {
class BuildingGround;
class ConstructionTask;
class Object;
} // namespace bw

/// The steps of a lot project between the bare lot and the walls: breaking an old slab, rolling, hauling the dug dirt
/// away, and the concrete work of slabs, pillars and floors, each with its formwork.
namespace bw::buildings {

/// Adds the slot of the `queue`-th listing of `step` when it is one of those steps. `footprint` is the building's slab
/// in metres along x and z, and `pit` the site's soil. False for any other step.
bool AddGroundWork(Object& building, const ConstructionTask& step, int queue, Vec2 footprint,
                   const BuildingGround& pit);

/// Where the tower crane stands while it works on the site, beside the building's front right corner.
void AddTowerCranePlace(Object& building, Vec2 footprint);

} // namespace bw::buildings
