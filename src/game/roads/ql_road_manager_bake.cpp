// From nodes and streets to lane points and routes.
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw {
namespace {

/// While a level is being built, no search finds its manager.
Ref<QLRoadManager> baking;

NavigationPoint PointFrom(const QLNode::Exit& exit) {
    NavigationPoint point;
    point.position = exit.position;
    point.direction = exit.direction;
    point.navigationType = exit.nodeType;
    point.isCrossing = exit.isCrossing;
    // A negative light index means no lights. Index 0 starts red, and a higher one keeps the
    // colour that a new point has.
    point.hasLights = exit.lightIndex >= 0;
    if (exit.lightIndex == 0) point.lightColor = RoadLightColor::RED;
    return point;
}

NavigationRoute MakeRoute(const NavigationPoint& target, int targetIndex, QLBezierPtr curve, bool isOpen) {
    curve->UpdatePoints();
    NavigationRoute route;
    route.isAIEnabled = isOpen;
    route.to = target.position;
    route.toPointIndex = targetIndex;
    route.bezier = std::move(curve);
    return route;
}

void NoteParallelLane(NavigationPoint& point, const QLNode& node, const QLNode::Exit& exit) {
    // Exits are compared by address, so `exit` must be the node's own object and not a copy. With
    // lanes A, B and C in that order, A notes B, while B and C note A. GetNextStreetPoint asks
    // just whether there is such a lane.
    for (const QLNode::Exit* other : node.Exits(exit.nodeType, exit.connection->street)) {
        if (other == &exit) continue;
        point.otherLines = {other->position};
        return;
    }
}

} // namespace

QLRoadManager& QLRoadManager::Current() { return baking ? *baking : *GetInstance(); }

void QLRoadManager::Bake() {
    baking = this;
    const RefList<QLNode> nodes = Members<QLNode>();
    const RefList<QLStreet> streets = Members<QLStreet>();
    // Pair is given this copy, so that `streets` stays the list whose lanes are baked at the end.
    RefList<QLStreet> known = streets;
    points.clear();

    for (const Ref<QLNode> node : nodes) {
        node->nodeExits.clear();
        node->navPoints.clear();
        for (const Ref<QLNode> neighbour : node->connectedNodes) QLNode::Pair(*node, *neighbour, known);
        node->CreateNodeConnections();
        node->CreateCrossRoadStreets();
        node->SetLights();
    }
    for (const Ref<QLNode> node : nodes) {
        for (const QLNode::Exit* exit : node->Exits(LaneEnd::IN)) {
            const NavigationPoint& point = CreatePoint(*exit, *this);
            AddUnique(node->navPoints, IndexOfPoint(point));
            for (const NavigationRoute& turn : point.next) AddUnique(node->navPoints, turn.toPointIndex);
        }
    }
    // Lanes come after turns. Were they first, PointOfLaneEnd would already have put a point at an
    // incoming exit, and CreatePoint, on finding it, would return before adding the turns.
    for (const Ref<QLStreet> street : streets) BakeLanes(*street);
    baking = nullptr;
}

NavigationPoint& QLRoadManager::CreateNodePoint(const QLNode::Exit& exit, QLRoadManager& myTarget) {
    const Point existing = myTarget.PointAt(exit.position);
    return existing ? *existing : myTarget.points.emplace_back(PointFrom(exit));
}

NavigationPoint& QLRoadManager::CreatePoint(const QLNode::Exit& exit, QLRoadManager& myTarget) {
    if (const Point existing = myTarget.PointAt(exit.position)) return *existing;
    NavigationPoint point = PointFrom(exit);
    point.isAIEnabled = exit.isAIEnabled;
    for (const auto& link : exit.next) {
        // The target is in the list before the point that turns to it, because the route stores
        // the target's index.
        const NavigationPoint& target = CreateNodePoint(*link.nextNode, myTarget);
        point.next.push_back(MakeRoute(target, myTarget.IndexOfPoint(target), link.bezier, link.isAIEnabled));
    }
    return myTarget.points.emplace_back(std::move(point));
}

void QLRoadManager::BakeLanes(QLStreet& street) {
    street.isRoad = isRouteMap;
    street.UpdatePosition();
    street.UpdateLines();

    QLNode &first = *street.connectedNodes[0], &second = *street.connectedNodes[1];
    for (const QLStreet::QLStreetLine& line : street.lines) {
        // A lane may run from either node. It leaves the first one if its start is among that
        // node's exits on this street.
        const bool leavesFirst = Contains(first.ExitsOf(street), line.startPoint.get());
        NavigationPoint& end = PointOfLaneEnd(*line.endPoint, leavesFirst ? second : first);
        NavigationPoint& start = PointOfLaneEnd(*line.startPoint, leavesFirst ? first : second);

        // MakeRoute calls UpdatePoints on the curve, so the control points have to be shifted
        // before that.
        line.bezier->ctrlPoint1 += street.streetOffset;
        line.bezier->ctrlPoint2 += street.streetOffset;
        NavigationRoute route = MakeRoute(end, IndexOfPoint(end), line.bezier, line.endPoint->isAIEnabled);
        route.navigationType = line.navigationType;
        // If the start already has a route to that place, the earlier one stays and this one is
        // dropped.
        if (!start.RouteTo(end.position)) start.next.push_back(std::move(route));
    }
}

NavigationPoint& QLRoadManager::PointOfLaneEnd(const QLNode::Exit& exit, QLNode& node) {
    // Asked before CreateNodePoint, because afterwards there is a point here in either case.
    const bool isNew = !PointAt(exit.position);
    NavigationPoint& point = CreateNodePoint(exit, *this);
    if (isNew) AddUnique(node.navPoints, IndexOfPoint(point));
    NoteParallelLane(point, node, exit);
    return point;
}

QLRoadManager::Point QLRoadManager::PointAt(Vec3 position) {
    for (NavigationPoint& point : points)
        if (Near(point.position, position)) return point;
    return {};
}

int QLRoadManager::IndexOfPoint(const NavigationPoint& point) const {
    // The search goes by address: a copy of a point, even at the same position, yields the size of
    // the list, which is not a valid index.
    return int(std::ranges::find_if(points, [&](const NavigationPoint& each) { return &each == &point; }) -
               points.begin());
}

} // namespace bw
