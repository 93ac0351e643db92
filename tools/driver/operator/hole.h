#pragma once

#include "engine/core/geometry.h"

namespace bw {
class BuildingGround;
class Transform;
class VertexSet;
} // namespace bw

namespace bw::driver {

/// A site's hole as the operator sees it: the marked area, in the site's frame.
struct Hole {
    Vec2 half; ///< Along the site's x and z.
    float depth = 0;
};

/// Of the vertices that mark it: the pit's own hole, or another that is dug in the same ground.
Hole HoleOf(const BuildingGround& pit, const VertexSet& marked, const Transform& site);

} // namespace bw::driver
