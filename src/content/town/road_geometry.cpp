/*
 * Turns the baked lane graph into level outlines for the town's roads. ShapeRoads measures the
 * streets first, taking both ends of a street from its exits at its two nodes, and then wraps a
 * convex outline round the street ends that meet at a node. Junctions come second because they
 * look up their arms among the finished streets by node pointer. The shapes hold plain pointers to
 * streets and nodes, so the road manager has to outlive them.
 */
#include "content/town/road_geometry.h"

#include "content/town/layout.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw::town {
namespace {

constexpr float kSingleLaneHalfWidth = kLaneWidth * 0.75f; ///< A one-way street's, which has a lane on its middle.

// Averages the exits for the centre, and takes the outermost one plus half a lane for the width.
// The street needs at least one exit at the node, since the direction comes from the first. A lone
// exit on the middle would give half a lane, so the lower bound of three quarters applies.
StreetEnd EndAt(const QLNode& node, QLStreet& street, float lineSpacing) {
    const std::vector<QLNode::Exit*> exits = node.ExitsOf(&street);
    Vec3 middle;
    float widest = 0;
    for (const QLNode::Exit* exit : exits) {
        middle += exit->position / float(exits.size());
        widest = std::max(widest, std::abs(exit->offset) * lineSpacing);
    }
    const Vec3 along = Normalized(exits.front()->direction.WithY(0));
    return {middle.WithY(kGroundHeight), along, std::max(widest + kLaneWidth / 2, kSingleLaneHalfWidth)};
}

/// Gift wrapping: the corners are few.
std::vector<int> ConvexHull(const std::vector<Vec3>& points) {
    std::vector<int> hull;
    // The corner with the least x, and among equals the least z, is sure to lie on the hull.
    int start = 0;
    for (int i = 1; i < Count(points); ++i)
        if (points[i].x < points[start].x || (points[i].x == points[start].x && points[i].z < points[start].z))
            start = i;
    int current = start;
    do {
        hull.push_back(current);
        int next = (current + 1) % Count(points);
        for (int i = 0; i < Count(points); ++i) {
            const Vec3 a = points[next] - points[current], b = points[i] - points[current];
            const float turn = a.x * b.z - a.z * b.x;
            // Of corners in one line the farthest wins, which drops those between and steps past a
            // duplicate of the current corner.
            if (turn < 0 || (turn == 0 && LengthSquared(b) > LengthSquared(a))) next = i;
        }
        current = next;
    } while (current != start && Count(hull) <= Count(points));
    return hull;
}

JunctionShape ShapeJunction(const QLNode& node, const std::vector<StreetShape>& streets) {
    std::vector<Vec3> corners;
    // Tags a corner with its street and end: both corners at the second end of street 3 get 7.
    // Neighbours on the outline with equal tags bound a street's mouth, and unequal tags mean a
    // kerb.
    std::vector<int> armOf;
    for (int s = 0; s < Count(streets); ++s) {
        const StreetShape& street = streets[s];
        for (const int end : {0, 1}) {
            if (street.street->connectedNodes[end] != &node) continue;
            const StreetEnd& at = end == 0 ? street.from : street.to;
            corners.insert(corners.end(), {at.Corner(-1), at.Corner(1)});
            armOf.insert(armOf.end(), {s * 2 + end, s * 2 + end});
        }
    }
    JunctionShape junction{&node, {}, {}};
    const std::vector<int> hull = ConvexHull(corners);
    for (std::size_t i = 0; i < hull.size(); ++i) {
        junction.outline.push_back(corners[hull[i]]);
        junction.opensToStreet.push_back(armOf[hull[i]] == armOf[hull[(i + 1) % hull.size()]]);
    }
    return junction;
}

} // namespace

Vec3 JunctionShape::Middle() const {
    Vec3 sum;
    for (const Vec3 corner : outline) sum += corner;
    return sum / float(outline.size());
}

Vec3 JunctionShape::OutwardOfEdge(std::size_t corner) const {
    const Vec3 a = outline[corner], b = outline[(corner + 1) % outline.size()];
    const Vec3 normal = Normalized(Vec3{b.z - a.z, 0, a.x - b.x});
    // The sign is settled against the middle, so the outline may run either way round.
    return Dot(normal, (a + b) / 2 - Middle()) < 0 ? -normal : normal;
}

RoadShapes ShapeRoads(const QLRoadManager& roads) {
    RoadShapes shapes;
    for (const Ref<QLStreet> street : roads.GetAllInChildren<QLStreet>(Inactive::Include)) {
        const QLNode &first = *street->connectedNodes[0], &second = *street->connectedNodes[1];
        shapes.streets.push_back({street.get(),
                                  EndAt(first, *street, roads.lineSpacing),
                                  EndAt(second, *street, roads.lineSpacing),
                                  street->isOneWay,
                                  street->linesNumber,
                                  {first.IsCrossroad(), second.IsCrossroad()}});
    }
    for (const Ref<QLNode> node : roads.GetAllInChildren<QLNode>(Inactive::Include))
        shapes.junctions.push_back(ShapeJunction(*node, shapes.streets));
    return shapes;
}

} // namespace bw::town
