#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace bw {
class BuildingGround;
class ConstructionTask;
class Object;
} // namespace bw

/// The steps of a lot project between the bare lot and the walls: breaking an old slab, rolling, hauling the dug dirt
/// away, and the concrete work of slabs, pillars and floors, each with its formwork.
namespace bw::buildings {

/// What the ground works need to know of the building.
struct GroundPlan {
    Vec2 footprint;            ///< Its slab, in metres along x and z.
    std::vector<Vec2> columns; ///< Where its frame's columns stand in the plan, x and z; none for walls alone.
};

/// Adds the slot of the `queue`-th listing of `step` when it is one of those steps; `pit` is the site's soil. False
/// for any other step.
bool AddGroundWork(Object& building, const ConstructionTask& step, int queue, const GroundPlan& plan,
                   const BuildingGround& pit);

/// The slot of a slab `footprint` across, poured by a mixer's chute, in the middle of the building.
void AddSlabWork(Object& building, const ConstructionTask& step, int queue, Vec2 footprint);
/// Metres from a building's origin up to the top of a slab that it pours.
float SlabTop();

/// Where the tower crane stands while it works on the site, beside the building's front right corner.
void AddTowerCranePlace(Object& building, Vec2 footprint);

} // namespace bw::buildings
