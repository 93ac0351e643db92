// The searches for a way from one place to another.
#include "game/roads/graph/nearest.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kUTurnAngle = 130; ///< Degrees.
constexpr float kTurnAngle = 35;   ///< Less than this is a bend, which is allowed even where left turns are not.

Ref<Transform> DrivenVehicle() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->currentVehicle ? &session->currentVehicle->transform() : nullptr;
}

bool MayGoOn(const QLRoadManager::AStarNode& entry, const QLNode& next) {
    // The first node has no way in to measure from, so the vehicle's heading stands in for it.
    // Without a vehicle any first step is allowed.
    if (!entry.previous) {
        const Ref<Transform> vehicle = DrivenVehicle();
        return !vehicle || GroundAngle(vehicle->forward(), next.position() - vehicle->position()) <= kUTurnAngle;
    }
    const QLNode& node = *entry.navPoint;
    const Vec3 in = node.position() - entry.previous->navPoint->position(), out = next.position() - node.position();
    const float angle = Angle(in, out);
    // Heading along +z and leaving along -x gives a cross product with y = -1, which is left. At
    // 90 degrees that needs `canTurnLeft`; a left bend of 20 degrees does not.
    const bool turnsLeft = angle > kTurnAngle && Cross(in, out).y < 0;
    return angle <= kUTurnAngle && (node.canTurnLeft || !turnsLeft);
}

/// A lane point, and the entry that it was reached from.
struct GraphNode {
    NavigationPoint* point;
    // An index and not a pointer, because the list that holds the entries moves them as it grows.
    // The start has -1.
    int prev;
};

} // namespace

void QLRoadManager::AStarNode::CreatePathRecursively(std::vector<Vec3>& fillList) const {
    const Vec3 here = navPoint->position();
    const Ref<Transform> origin = previous ? Ref(previous->navPoint->transform()) : DrivenVehicle();
    const Vec3 heading = origin ? Normalized((here - origin->position()).WithY(0)) : kZero;
    // The cross product points to the right of the heading: driving along +z with an offset of 3
    // shifts the point by 3 along +x. Without an origin the heading is zero and the point stays
    // put.
    fillList.push_back(here + Cross(kUp, heading) * navPoint->offset);
    // The recursion walks back from the goal, so the list begins with the goal and ends with the
    // start.
    if (previous) previous->CreatePathRecursively(fillList);
}

void QLRoadManager::GetRoute(Ref<QLNode> from, Ref<QLNode> to) {
    constexpr int kExpansionsPerFrame = 100, kMostExpansions = 10'000;
    StartRoutine(getShortestPath(from, to, kExpansionsPerFrame, kMostExpansions));
}

Routine QLRoadManager::getShortestPath(Ref<QLNode> from, Ref<QLNode> to, int allowedLoopIterationCountByFrame,
                                       int loopIterationLimit) {
    isCalculating_ = true;
    if (!from || !to) co_return FinishSearch(std::nullopt);
    const float straightDistance = Distance(from->position(), to->position());
    // The list is a member, so two searches must not overlap.
    availableNodes.assign(1, std::make_shared<AStarNode>(AStarNode{from, nullptr, straightDistance}));

    for (int expansions = 1; !availableNodes.empty(); ++expansions) {
        // Copied, because ExpandSearch removes this entry from the list that Least points into.
        const auto current = *Least(availableNodes, [](const auto& entry) { return entry->aStarDist; });
        if (current->navPoint == to) {
            RoutePositions route(std::in_place);
            current->CreatePathRecursively(*route);
            co_return FinishSearch(route);
        }
        ExpandSearch(current, *to);
        if (expansions > loopIterationLimit) co_return FinishSearch(std::nullopt);
        // With 100 a frame, the pauses come after expansions 101, 202 and so on.
        if (expansions % (allowedLoopIterationCountByFrame + 1) == 0) co_await EndOfFrame();
    }
    isCalculating_ = false;
}

void QLRoadManager::ExpandSearch(const std::shared_ptr<const AStarNode>& current, const QLNode& to) {
    for (const Ref<QLNode> next : current->navPoint->connectedNodes) {
        const Vec3 there = next->position();
        const float score =
            current->aStarDist + Distance(current->navPoint->position(), there) + Distance(there, to.position());
        // The shared pointer to `current` keeps the chain of earlier entries alive after they
        // leave the list, and CreatePathRecursively follows it.
        AStarNode entry{next, current, score};
        if (MayGoOn(*current, *next) && GetIndex(availableNodes, entry) < 0)
            availableNodes.push_back(std::make_shared<AStarNode>(std::move(entry)));
    }
    RemoveFirst(availableNodes, current);
    // The oldest entries go first, whatever their score: with room for 50 and 53 waiting, the
    // first three are dropped.
    const int surplus = std::max(Count(availableNodes) - mMaxNodeCount, 0);
    availableNodes.erase(availableNodes.begin(), availableNodes.begin() + surplus);
}

void QLRoadManager::FinishSearch(const RoutePositions& route) {
    // Lowered before the event, so that a listener that looks at it finds the search over.
    isCalculating_ = false;
    OnNavigationUpdate.Raise(route);
}

int QLRoadManager::GetIndex(const AStarList& nodes, const AStarNode& connectedNode) {
    for (int i = 0; i < Count(nodes); ++i)
        if (nodes[i]->navPoint == connectedNode.navPoint) return i;
    return -1;
}

QLRoadManager::Points QLRoadManager::Calculate(NavigationPoint& from, NavigationPoint& to) {
    std::vector<GraphNode> visited{{&from, -1}};
    // Ring by ring. A dead end, or a target next door, ends the search after its ring.
    bool stop = false;
    for (int ringBegin = 0, ringEnd = 1; !stop && ringBegin < ringEnd;
         ringBegin = std::exchange(ringEnd, Count(visited))) {
        for (int entry = ringBegin; entry < ringEnd; ++entry) {
            stop |= visited[entry].point->next.empty();
            // Entries are appended to `visited` inside this loop, which is fine because it runs
            // over the point's own routes.
            for (const NavigationRoute& route : visited[entry].point->next) {
                NavigationPoint* next = &points[route.toPointIndex];
                if (std::ranges::find(visited, next, &GraphNode::point) != visited.end()) continue;
                if (next != &to) {
                    visited.push_back({next, entry});
                    continue;
                }
                Points resultList{to};
                for (int step = entry; step >= 0; step = visited[step].prev)
                    resultList.emplace_back(visited[step].point);
                // The list runs from target to start. From A over B to C gives C, B, A; from A
                // straight to C gives two points, which is not returned. A search from a point to
                // itself also comes back empty, since the start counts as visited.
                if (resultList.size() >= 3) return resultList;
                stop = true;
            }
        }
    }
    return {};
}

} // namespace bw
