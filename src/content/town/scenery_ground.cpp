/*
 * Decides whether a circle of ground is free for a piece of scenery, and remembers the circles
 * already taken. IsFree rejects by the playable box, the river, the roads and the places before it
 * searches the taken circles near the point. Take records a circle without testing it, so a caller
 * asks IsFree first. The layout and the terrain are held by reference and must outlive the object.
 */
#include "content/town/scenery_ground.h"

#include "content/town/layout.h"
#include "content/town/road_geometry.h"
#include "content/town/terrain_shape.h"

#include <algorithm>

namespace bw::town {
namespace {

constexpr float kRoadside = kKerbWidth + kPavementWidth + 1; ///< Metres beyond the kerb that stay clear.
constexpr float kPlaceMargin = 4;                            ///< Metres round a place.
constexpr float kBoxMargin = 30;                             ///< Metres inside the edge of the playable box.

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

} // namespace

SceneryGround::SceneryGround(const Layout& layout, const TerrainShape& terrain) : layout_(layout), terrain_(terrain) {}

bool SceneryGround::IsOnARoad(Vec2 at, float radius) const {
    for (const Street& street : layout_.streets) {
        const RoadNode &from = layout_.nodes[street.from], &to = layout_.nodes[street.to];
        const Vec2 a = Flat(from.position), b = Flat(to.position);
        // Clamping keeps the nearest point on the street itself, so the ground kept clear is
        // rounded at both ends.
        const float t = Clamp01(DivideOrZero(Dot(at - a, b - a), LengthSquared(b - a)));
        const float halfWidth = std::max(street.HalfWidthAt(from), street.HalfWidthAt(to));
        if (Distance(at, a + (b - a) * t) < halfWidth + kRoadside + radius) return true;
    }
    for (const RoadNode& node : layout_.nodes)
        if (Distance(at, Flat(node.position)) < node.crossRange + kLaneWidth + kRoadside + radius) return true;
    return false;
}

bool SceneryGround::IsInAPlace(Vec2 at, float radius) const {
    const float margin = radius + kPlaceMargin;
    return std::ranges::any_of(layout_.places, [&](const Place& place) {
        const Rect area = place.Area();
        return at.x > area.x - margin && at.x < area.max().x + margin && at.y > area.y - margin &&
               at.y < area.max().y + margin;
    });
}

std::pair<int, int> SceneryGround::CellOf(Vec2 at) const {
    // Rounding down, not towards zero, keeps the cells equal in size across the origin: x = -5
    // falls in cell -1 and x = 5 in cell 0.
    return {FloorToInt(at.x / kCell), FloorToInt(at.y / kCell)};
}

bool SceneryGround::IsFree(Vec2 at, float radius) const {
    const Rect box = layout_.playable;
    if (at.x < box.x + kBoxMargin || at.x > box.max().x - kBoxMargin || at.y < box.y + kBoxMargin ||
        at.y > box.max().y - kBoxMargin)
        return false;
    if (terrain_.DistanceToRiver(at) < terrain_.riverHalfWidth() + 16 + radius) return false;
    if (IsOnARoad(at, radius) || IsInAPlace(at, radius)) return false;
    const auto [cx, cz] = CellOf(at);
    // A circle is filed only under the cell of its centre, so these nine cells are sure to hold
    // every overlap only while the two radii add up to no more than kCell, 24 metres.
    for (int x = cx - 1; x <= cx + 1; ++x) {
        for (int z = cz - 1; z <= cz + 1; ++z) {
            const auto cell = taken_.find({x, z});
            if (cell == taken_.end()) continue;
            for (const Circle& circle : cell->second)
                if (Distance(circle.at, at) < circle.radius + radius) return false;
        }
    }
    return true;
}

void SceneryGround::Take(Vec2 at, float radius) { taken_[CellOf(at)].push_back({at, radius}); }

} // namespace bw::town
