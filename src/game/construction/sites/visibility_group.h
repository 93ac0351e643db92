#pragma once

#include "engine/core/vector.h"

#include <vector>

namespace bw {

class Transform;

/// A square of spheres that stands for a site when asking whether the player can see it.
class VisibilityGroup {
public:
    /// `rows` by `rows` spheres, `spacing` metres apart on the ground plane of `site`. They do not follow it.
    VisibilityGroup(const Transform& site, int rows, float spacing, float radius);

    /// True when the main camera sees any of them.
    bool IsVisible() const;

private:
    std::vector<Vec3> centers_;
    float radius_;
};

} // namespace bw
