#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// The town's plan, from data/town/layout.toml. The lane graph, the road meshes, the terrain and every site are made
/// from it.
namespace bw::town {

inline constexpr float kGroundHeight = 55; ///< Of every road, yard and site.
/// Resets cast their rays down from the lanes, so these lie a little above the road.
inline constexpr float kLaneHeight = kGroundHeight + 0.5f;
inline constexpr float kLaneWidth = 4.4f; ///< Metres.

struct RoadNode {
    std::string name; ///< Empty for a node that was added along a street.
    Vec3 position;    ///< On the ground.
    bool lights = false;
    bool onAvenue = false; ///< It ends a street of two lanes each way, and spaces all its lanes to suit.
    float crossRange = 0;  ///< Metres from its centre to where its streets begin.
    std::vector<int> streets{};

    bool IsCrossroad() const { return streets.size() > 2; }
    /// Metres from the centre line to the first lane of a street of one lane, and from lane to lane on the avenue.
    float LaneOffset() const { return onAvenue ? kLaneWidth : kLaneWidth / 2; }
};

/// A straight piece of road between two nodes.
struct Street {
    int from = 0, to = 0;
    int lanes = 1; ///< In each direction. A one-way street has one, on its centre line.
    bool oneWay = false;

    int OtherEnd(int node) const { return node == from ? to : from; }
    /// Metres from the centre line to the kerb at one of its ends. Side streets flare out towards the avenue.
    float HalfWidthAt(const RoadNode& end) const;
};

/// A rectangle of flat ground beside a road. Its own +z points at the road, and its origin is its centre.
struct Place {
    enum class Kind { Base, Yard, Lot, Contract, Landmark };

    std::string name;
    Kind kind = Kind::Lot;
    int district = 0;
    Vec3 position;
    float yaw = 0;
    Vec2 size;    ///< Along its own x and z.
    Vec2 opening; ///< The hole in the terrain for a site's pit; zero for other places.

    Pose pose() const { return {position, Quat::Yaw(yaw)}; }
    Vec3 ToWorld(Vec3 local) const { return position + Quat::Yaw(yaw) * local; }
    Vec3 ToLocal(Vec3 world) const { return Quat::Yaw(-yaw) * (world - position); }
    /// The middle of the edge that faces the road.
    Vec3 Gate() const { return ToWorld({0, 0, size.y / 2}); }
    bool Contains(Vec3 world, float margin = 0) const;
    /// In x and z. A place lies square to the map, so these are exact.
    Rect Area() const { return Footprint(size); }
    Rect Opening() const { return Footprint(opening); }
    bool HasOpening() const { return opening != Vec2{}; }

private:
    Rect Footprint(Vec2 extent) const;
};

struct River {
    float width = 0;
    std::vector<Vec2> through; ///< x and z.
};

struct Layout {
    Rect playable; ///< In x and z: where vehicles may go. Hills and water close it.
    std::vector<RoadNode> nodes;
    std::vector<Street> streets;
    std::vector<Place> places;
    River river;

    /// Read once for each application.
    static const Layout& Get();
    /// Throws when there is none.
    const Place& PlaceNamed(std::string_view name) const;
};

} // namespace bw::town
