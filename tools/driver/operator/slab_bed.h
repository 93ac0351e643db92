#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bw {
class ConcreteGround;
class Transform;
} // namespace bw

namespace bw::driver {

/// A slab as the operator sees it: the formwork's rectangle in the site's plan, x and z.
struct Bed {
    Vec2 centre, half;

    /// Places about `spacing` metres apart that cover it, in columns along the site's z, each from the gate's side
    /// inwards.
    std::vector<Vec2> Spots(float spacing) const;
};

Bed BedOf(const ConcreteGround& slab, const Transform& site);

} // namespace bw::driver
