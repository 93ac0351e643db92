/*
 * Finds the level's road manager, runs its traffic lights and gathers lane ends into crossroads.
 * On waking, a highway level records where each point's onward route leads; on starting, the light
 * cycle begins if it is switched on. InitializeCrossings builds its boxes from `points`, so these
 * must be filled first, and LogVehicleToCrossing then looks cars up in those boxes.
 */
#include "game/roads/ql_road_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"

namespace bw {

Ref<QLRoadManager> QLRoadManager::GetInstance() { return FindCached<QLRoadManager>("RoadManager"); }

void QLRoadManager::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) playerCameraTransform = camera->transform();
    if (!isRouteMap) return;
    for (const NavigationPoint& point : points) {
        const auto onward = std::ranges::find_if(point.next, [](const NavigationRoute& route) {
            return route.navigationType != NavigationType::LINECHANGE;
        });
        if (onward == point.next.end()) continue;
        // The key is the route's own address, so neither `points` nor their lists of routes may be
        // changed or moved afterwards.
        if (const Point target = PointAt(onward->to)) routeToPointList[&*onward] = target;
    }
}

void QLRoadManager::OnStart() {
    if (lightsActive) StartRoutine(ChangeLights());
    if (navNodes.empty()) navNodes = Members<QLNode>();
}

bool QLRoadManager::IsHiddenBelowManager(const Object& member) const {
    // The walk goes up through the parents and stops at the manager without asking whether that is
    // active. The member must lie below the manager, or the walk would never meet it.
    return &member != &object() && (!member.activeSelf() || IsHiddenBelowManager(*member.parent()));
}

Routine QLRoadManager::ChangeLights() {
    using enum RoadLightColor;
    constexpr float kYellowSeconds = 1;
    for (;;) {
        co_await Seconds(lightsChangeTime);
        OnChangeLights.Raise(true);
        for (NavigationPoint& point : points) {
            if (!point.hasLights) continue;
            // This reads the present colour, so it must precede the next line. A green point shows
            // yellow and then red; a red one stays red through that second and only then turns
            // green, so crossing streams are never both released.
            point.nextLightColor = point.lightColor == GREEN ? RED : GREEN;
            point.lightColor = point.lightColor == GREEN ? YELLOW : RED;
        }

        co_await Seconds(kYellowSeconds);
        OnChangeLights.Raise(false);
        for (NavigationPoint& point : points)
            if (point.hasLights) point.lightColor = point.nextLightColor;
    }
}

void QLRoadManager::InitializeCrossings() {
    // Starting afresh also forgets the vehicles registered so far.
    crossings.clear();
    for (const Ref<QLNode> node : Members<QLNode>())
        if (node->IsCrossroad()) crossings.emplace_back().centralNode = node;

    for (const NavigationPoint& point : points) {
        if (!point.isCrossing) continue;
        const auto distance = [&](const QLRoadCrossing& crossing) { return crossing.DistanceFromPoint(point); };
        // Least gives null when the level has no crossroads, and the point is then passed over.
        if (QLRoadCrossing* nearest = Least(crossings, distance)) nearest->AddPoint(point);
    }
    for (QLRoadCrossing& crossing : crossings) crossing.Expand(crossingExpansion);
}

void QLRoadManager::ChangeCrossings() {
    const RefList<QLStreet> streets = Members<QLStreet>();
    for (const Ref<QLNode> node : Members<QLNode>()) {
        const bool endsTwoLanes = std::ranges::any_of(streets, [node](Ref<QLStreet> street) {
            return street->linesNumber == 2 && Contains(street->connectedNodes, node);
        });
        // The flag is only ever raised here. MayTurn reads it, so it has to be set before the
        // turns are made.
        if (node->IsCrossroad() && !endsTwoLanes) node->canTurnOverCrossroad = true;
    }
}

Ref<QLRoadCrossing> QLRoadManager::LogVehicleToCrossing(VehicleAIControlHigh& veh) {
    for (QLRoadCrossing& crossing : crossings) {
        // Where two boxes overlap, the first in the list takes the car.
        if (!crossing.centralNode || !crossing.Contains(veh.transform().position())) continue;
        // The check lets a driver call this repeatedly and still be listed once.
        if (!Contains(crossing.Vehicles(), &veh)) crossing.AddVehicle(veh);
        return crossing;
    }
    return {};
}

} // namespace bw
