// Lane points and nodes near a place, and where a car goes next.
#include "engine/core/random.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/level/player.h"

#include <algorithm>

namespace bw {
namespace {

using Point = QLRoadManager::Point;
using Points = QLRoadManager::Points;

constexpr int kNoLimit = std::numeric_limits<int>::max();

// The limit is cut to the size of the list, so resizing can shorten it but never pads it with
// empty entries: a limit of 10 on 3 points keeps 3, and a negative one keeps none.
void KeepFirst(Points& points, int limit) { points.resize(Clamp(limit, 0, Count(points))); }

// The result points into `point.next` and holds until that list changes.
std::vector<const NavigationRoute*> UsableRoutes(const NavigationPoint& point, bool includeDisabled) {
    std::vector<const NavigationRoute*> routes;
    for (const NavigationRoute& route : point.next)
        if (route.isAIEnabled || includeDisabled) routes.push_back(&route);
    return routes;
}

/// Keeps the route whose curve passes nearest to a place, among those that run about the right way.
struct RouteScoring {
    Vec3 position, direction;
    float acceptedAngle;
    float score = kLargestFloat;
    Point best{};

    void Consider(const NavigationPoint& from, const NavigationRoute& route, Point target, bool weighAngle) {
        // The test takes the straight line from the start to the end of the route, not the curve.
        // As it is strict, an accepted angle of 0 refuses every route, which also keeps the
        // division below from dividing by zero.
        if (!(Angle(direction, route.to - from.position) < acceptedAngle)) return;
        const std::vector<Vec3>& samples = route.bezier->points;
        const Vec3 nearest = route.bezier->GetNearestPoint(position);
        for (int i = 0; i < Count(samples); ++i) {
            if (!Near(samples[i], nearest)) continue;
            for (const int neighbour : {i + 1, i - 1}) {
                if (!HasIndex(samples, neighbour)) continue;
                const float distance = DistanceToSegment(position, samples[i], samples[neighbour]);
                if (distance >= score) continue;
                // Multiplying by +1 or -1 makes both segments point along the route: towards
                // sample i - 1 the difference runs backwards, and the factor turns it round.
                const Vec3 along = (samples[neighbour] - samples[i]) * float(neighbour - i);
                // The angle is weighed as a distance: 2 m away and 15 degrees off, with 30
                // accepted, scores 2.5.
                score = distance + (weighAngle ? Angle(direction, along) / acceptedAngle : 0);
                best = target;
            }
        }
    }
};

} // namespace

Points QLRoadManager::GetNearestPoints(Vec3 point, int limit) {
    Points sorted(points.begin(), points.end());
    std::ranges::stable_sort(sorted, {}, [point](Point each) { return Distance(each->position, point); });
    KeepFirst(sorted, limit);
    return sorted;
}

Points QLRoadManager::GetNearestPoint(Vec3 point, int limit, const Points& notPoints) {
    // The whole list is fetched and cut at the end. A limit here would count points that the next
    // steps throw out, and too few could be left.
    Points sorted = GetNearestPoints(point, kNoLimit);
    std::erase_if(sorted, [&](Point each) { return !each->isAIEnabled || Contains(notPoints, each); });
    // Points as far away as the one before them repeat it.
    const auto sameDistance = [point](Point a, Point b) {
        return Distance(a->position, point) == Distance(b->position, point);
    };
    // This needs the sorted order, which puts equal distances side by side: 3, 5, 5, 8 becomes 3,
    // 5, 8.
    sorted.erase(std::unique(sorted.begin(), sorted.end(), sameDistance), sorted.end());
    KeepFirst(sorted, limit);
    return sorted;
}

Point QLRoadManager::GetNearestPoint(const Transform& car, const Points& notPoints, bool includeDisabledPoints,
                                     bool useAngle) {
    constexpr float kWidestAngle = 20, kAngleTolerance = 30, kFarthest = 35;
    const Vec3 position = car.position(), forward = car.forward();
    const auto isCandidate = [&](const NavigationPoint& point) {
        return point.navigationType == LaneEnd::IN && (point.isAIEnabled || includeDisabledPoints) &&
               Dot(point.direction, forward) < 0;
    };

    // At 180 the angle test below lets everything through, so without `useAngle` it has no effect.
    float bestAngle = 180;
    if (useAngle) {
        for (const NavigationPoint& point : points)
            if (isCandidate(point)) bestAngle = std::min(bestAngle, GroundAngle(point.position - position, forward));
        // With no candidate the angle is still 180, so that case ends here too.
        if (bestAngle > kWidestAngle) return {};
    }
    const Point nearest = Least(points, [&](const NavigationPoint& point) {
        // A refused point scores infinity and cannot beat an accepted one. The limit is relative
        // to the best bearing: if that is 12 degrees, points under 42 pass, and the nearest of
        // them wins even if another is straighter ahead.
        const bool accepted = isCandidate(point) && !Contains(notPoints, &point) &&
                              bestAngle > Angle(car.InverseTransformPoint(point.position), kForward) - kAngleTolerance;
        return accepted ? Distance(point.position, position) : kInfinity;
    });
    return nearest && useAngle && Distance(nearest->position, position) > kFarthest ? Point{} : nearest;
}

// No filter at all: switched-off lanes and points facing the wrong way count too.
Point QLRoadManager::GetNearestPointDesperationMode(Vec3 position) {
    return Least(points, [position](const NavigationPoint& point) { return Distance(point.position, position); });
}

Point QLRoadManager::GetPoint(Vec3 point) {
    return Least(points, [point](const NavigationPoint& each) {
        return !each.isAIEnabled && each.navigationType == LaneEnd::IN ? Distance(each.position, point) : kInfinity;
    });
}

Point QLRoadManager::GetNearestPointByWeight(Vec3 position, Vec3 direction, float /*acceptedForwardAngle*/,
                                             float acceptedRoadDirectionAngle, int limit, const Points& notPoints,
                                             const Points& suggestedRoad, float suggestedRoadDistanceTolerantion) {
    RouteScoring scoring{position, direction, acceptedRoadDirectionAngle};
    const auto consider = [&](const NavigationPoint& from, const NavigationRoute& route, bool weighAngle) {
        const Point target = points[route.toPointIndex];
        if (!Contains(notPoints, target)) scoring.Consider(from, route, target, weighAngle);
    };

    if (suggestedRoad.size() > 1) {
        // The suggested road is stored from its end to its start, as Calculate returns it, so the
        // last entry is the start and the one before it comes next.
        const NavigationPoint& start = *suggestedRoad.back();
        if (const auto route = start.RouteTo(suggestedRoad.end()[-2]->position)) consider(start, *route, false);
    }
    // The suggestion was scored without its angle, so this compares plain metres. If it is too far
    // off, it stays in `scoring` as a rival that the routes below have to beat.
    if (scoring.score <= suggestedRoadDistanceTolerantion) return scoring.best;

    // The limit counts starting points, not routes. `notPoints` bars starting points here and
    // targets in `consider`.
    for (const Point point : GetNearestPoint(position, limit, notPoints))
        for (const NavigationRoute& route : point->next) consider(*point, route, true);
    if (scoring.best) return scoring.best;

    // Last resort, when no route was accepted: the direction is ignored, and the answer is a near
    // point itself, not the target of a route.
    for (const Point point : GetNearestPoint(position, kNoLimit))
        if (!Contains(notPoints, point)) return point;
    return {};
}

Points QLRoadManager::GetPointsInRadious(Vec3 point, float radious) {
    Points near;
    for (NavigationPoint& each : points)
        if (Distance(each.position, point) < radious) near.emplace_back(each);
    return near;
}

RefList<QLNode> QLRoadManager::GetNodesInRadious(Vec3 point, float radious) {
    // Filled on first use and then kept, so nodes added to the level later do not show up here.
    if (navNodes.empty()) navNodes = Members<QLNode>();
    RefList<QLNode> near = navNodes;
    std::erase_if(near, [=](Ref<QLNode> node) { return !(Distance(node->position(), point) < radious); });
    return near;
}

// Unlike GetNodesInRadious, this does not fill `navNodes`, so it can choose only from what is
// already there. Height is ignored here but counts there.
Ref<QLNode> QLRoadManager::GetClosestNode(Vec3 position) const {
    const auto* closest =
        Least(navNodes, [position](Ref<QLNode> node) { return GroundDistance(node->position(), position); });
    return closest ? *closest : nullptr;
}

float QLRoadManager::GetDistanceToRoute(std::span<const Vec3> route, Vec3 pos) {
    // Check for -1 before comparing, or an empty route will pass for a very near one.
    if (route.empty()) return -1;
    // Starting from the first point also covers a route of one point. For a route from (0, 0, 0)
    // to (10, 0, 0) and a place at (5, 0, 3), this gives about 5.8, and the segment brings it down
    // to 3.
    float nearest = Distance(pos, route.front());
    for (std::size_t i = 1; i < route.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(pos, route[i - 1], route[i]));
    return nearest;
}

Vec3 QLRoadManager::GetPlayerPosition() {
    const Ref<Player> human = Player::Instance();
    if (!human) return {};
    if (!playerCameraTransform) playerCameraTransform = human->transform();
    return playerCameraTransform->position();
}

Point QLRoadManager::GetNextStreetPoint(const NavigationPoint& cp, bool includeDisabledPoints) {
    constexpr int kPercentTakingFirstLane = 10;
    const auto routes = UsableRoutes(cp, includeDisabledPoints);
    if (routes.empty()) return {};
    Random& random = Random::Shared();
    if (cp.otherLines.empty()) return points[random.Pick(routes)->toPointIndex];
    // Int leaves out its upper bound, so 10 of the 100 numbers take the first route and 90 the
    // last. With one usable route both are the same.
    return points[(random.Int(0, 100) < kPercentTakingFirstLane ? routes.front() : routes.back())->toPointIndex];
}

Point QLRoadManager::GetNextCrossingPoint(const NavigationPoint& cp, const Transform& car, bool includeDisabledPoints) {
    constexpr float kClearlyLeft = -0.1f;
    const auto routes = UsableRoutes(cp, includeDisabledPoints);
    int pick = Random::Shared().Int(0, Count(routes));
    if (routes.empty()) return {};

    const auto side = [&](const NavigationRoute* route) { return Normalized(car.InverseTransformPoint(route->to)).x; };
    const bool isLeftmost = Least(routes, side) == &routes[pick];
    // Steers traffic away from the leftmost way. Of two routes at -0.4 and 0.9, a pick of the
    // first moves to the second; at -0.05 it stands, being nearly straight on. With three or more
    // routes, anything below 0 counts as left. A lone route is kept whatever its side.
    if (routes.size() > 1 && isLeftmost && side(routes[pick]) < (routes.size() == 2 ? kClearlyLeft : 0))
        pick = pick == 0 ? 1 : pick - 1;
    return points[routes[pick]->toPointIndex];
}

Point QLRoadManager::GetNextHighwayPoint(const NavigationPoint& cp) {
    // Lane changes are passed over, so a point that offers nothing else gives no next point.
    for (const NavigationRoute* route : UsableRoutes(cp, false))
        if (route->navigationType != NavigationType::LINECHANGE) return routeToPointList.Get(route);
    return {};
}

} // namespace bw
