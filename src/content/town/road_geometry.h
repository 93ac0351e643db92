#pragma once

#include "engine/core/vector.h"

#include <vector>

namespace bw {
class QLNode;
class QLRoadManager;
class QLStreet;
} // namespace bw

/// Where the roads' surfaces lie, worked out from the baked lanes: each street's two ends, and the outline of each
/// node's junction. The road meshes, the pavements' lamps and the houses along the streets all go by it.
namespace bw::town {

/// Metres that the asphalt lies above the ground, and the paint above the asphalt, so that neither flickers.
inline constexpr float kAsphaltLift = 0.02f, kPaintLift = 0.035f;
inline constexpr float kKerbWidth = 0.25f, kKerbHeight = 0.14f;
inline constexpr float kPavementWidth = 2.6f;
inline constexpr float kPavementLift = 0.1f;

/// Where a street meets one of its nodes.
struct StreetEnd {
    Vec3 center;     ///< On the ground, in the middle of the road.
    Vec3 along;      ///< Of unit length, away from the node along the street.
    float halfWidth; ///< Metres from the middle to the kerb.

    Vec3 Side() const { return {along.z, 0, -along.x}; } ///< To the right, looking along the street.
    Vec3 Corner(float side) const { return center + Side() * (halfWidth * side); }
};

struct StreetShape {
    const QLStreet* street;
    StreetEnd from, to; ///< At its first and its second node; `to.along` points back towards the first.
    bool oneWay;
    int lanes;             ///< In each direction.
    bool nearCrossroad[2]; ///< At its first and its second end.

    float Length() const { return Distance(from.center, to.center); }
    Vec3 Direction() const { return Normalized(to.center - from.center); }
};

struct JunctionShape {
    const QLNode* node;
    std::vector<Vec3> outline; ///< Convex, in order around it, on the ground.
    /// For each corner of the outline, whether the edge that starts there ends a street rather than a kerb.
    std::vector<bool> opensToStreet;

    Vec3 Middle() const;
    /// Level, of unit length, away from the middle.
    Vec3 OutwardOfEdge(std::size_t corner) const;
};

struct RoadShapes {
    std::vector<StreetShape> streets;
    std::vector<JunctionShape> junctions;
};

RoadShapes ShapeRoads(const QLRoadManager& roads);

} // namespace bw::town
