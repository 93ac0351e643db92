/*
 * Grows the ground-plane box of a crossroad around its lane points, which must all be added before
 * Expand pushes the corners out by its margin.
 */
#include "game/roads/graph/ql_road_crossing.h"

#include "game/roads/graph/ql_node.h"

namespace bw {

void QLRoadCrossing::AddPoint(const NavigationPoint& navPoint) {
    const Vec2 point{navPoint.position.x, navPoint.position.z};
    // Two corners near the origin mean an empty box. Without this, a first point at (50, 80) would
    // leave one corner at the origin.
    if (Near(mMin, {}) && Near(mMax, {})) mMin = mMax = point;
    mMin = {std::min(mMin.x, point.x), std::min(mMin.y, point.y)};
    mMax = {std::max(mMax.x, point.x), std::max(mMax.y, point.y)};
}

void QLRoadCrossing::Expand(float expansion) {
    mMin -= {expansion, expansion};
    mMax += {expansion, expansion};
}

float QLRoadCrossing::DistanceFromPoint(const NavigationPoint& navPoint) const {
    return Distance(centralNode->position(), navPoint.position);
}

} // namespace bw
