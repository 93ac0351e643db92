#pragma once

#include "engine/core/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bw::driver {

/// A piece's outline on the ground, in the plan: its middle, a direction along it, and half its size along that and
/// across it.
struct Outline {
    Vec3 middle, along;
    float halfAlong = 0, halfAcross = 0;

    Vec3 Across() const { return {along.z, 0, -along.x}; }
    /// Half its reach along the direction.
    float HalfReach(Vec3 direction) const {
        return std::abs(Dot(direction, along)) * halfAlong + std::abs(Dot(direction, Across())) * halfAcross;
    }
    /// Whether the two overlap, or come nearer than the gap, by the directions of their sides: two outlines apart are
    /// parted along one of those. A piece's middle alone over another tells nothing of a corner over its edge.
    bool Meets(const Outline& other, float gap) const {
        const Vec3 between{other.middle.x - middle.x, 0, other.middle.z - middle.z};
        return std::ranges::none_of(std::array{along, Across(), other.along, other.Across()}, [&](Vec3 axis) {
            return std::abs(Dot(between, axis)) >= HalfReach(axis) + other.HalfReach(axis) + gap;
        });
    }
};

} // namespace bw::driver
