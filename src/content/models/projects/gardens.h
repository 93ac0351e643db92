#pragma once

#include "engine/core/geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <string_view>
#include <vector>

namespace bw::models::projects {

/// The ground of a lot once its building is finished, in the lot's own frame (its gate at +z, the building in the
/// middle facing it), `halfSide` metres from the middle to each edge: a lawn over the bare plate and the soil, and
/// what the project's use wants on it, such as a path to the door and a drive for a home, or a paved yard before a
/// hall's doors.
struct GardenModel {
    MeshPtr mesh;
    std::vector<Bounds> solids; ///< Round what stands up in it, its hedges and shrubs, in the same frame.
};

/// Made once for each project and size, and shared. Of a project with a look; throws for any other.
const GardenModel& Garden(std::string_view project, float halfSide);

/// The lawn's ground, mottled as the town's grass is, and drawn over the plate and the soil that it covers.
MaterialPtr GardenGround();

} // namespace bw::models::projects
