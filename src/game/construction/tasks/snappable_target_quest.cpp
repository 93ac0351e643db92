// Where navigation points while elements are hauled and lifted.
#include "game/construction/building/building.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/game_controller.h"
#include "game/vehicles/connecting_vehicle.h"
#include "game/vehicles/tools/tool_vehicle.h"

#include <algorithm>
#include <climits>

namespace bw {
namespace {

// Null when there is no session, or when the player is in no vehicle.
Ref<Vehicle> DrivenVehicle() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->currentVehicle : nullptr;
}

/// The crane or truck that holds the element, if any.
Ref<ConnectingVehicle> Holder(const SnappableObject& element) {
    if (element.connectedVehicle)
        if (const Ref<ConnectingVehicle> vehicle = element.connectedVehicle.As<ConnectingVehicle>()) return vehicle;
    // Also reached when `connectedVehicle` is set but is not a `ConnectingVehicle`.
    return element.rc ? element.rc->conVehicle : nullptr;
}

bool IsTransport(const Ref<Vehicle>& vehicle) {
    const Ref<ConnectingVehicle> connecting = vehicle.As<ConnectingVehicle>();
    return connecting && connecting->isTransportVehicle;
}

// Anything that connects loads without being a transport counts, as does a tool vehicle.
bool IsLifter(const Ref<Vehicle>& vehicle) {
    const Ref<ConnectingVehicle> connecting = vehicle.As<ConnectingVehicle>();
    return (connecting && !connecting->isTransportVehicle) || vehicle.As<ToolVehicle>();
}

} // namespace

// Tries the possible targets from most to least urgent: the site if there are no elements, a due
// element being carried, one that is attached without a holder, one lying loose, and finally the
// base class's answer. Due means having the lowest `queue` among the active elements.
Ref<Transform> SnappableTarget::GetQuestTarget() {
    FindOwners();
    const Ref<Transform> site = build ? Ref<Transform>(build->transform()) : Ref<Transform>(transform());
    if (snappableObjects.empty()) return site;
    // The accepted vehicles are gathered once and kept; the session's list is searched again only
    // while this one is empty.
    if (tmpRequiredVehicles.empty())
        if (const Ref<GameController> session = GameController::Instance())
            for (const Ref<Vehicle>& vehicle : session->vehiclesList)
                if (vehicle && IsRequiredVehicle(*vehicle)) tmpRequiredVehicles.push_back(vehicle);

    // With active elements in queues 2, 2 and 3, `lowest` becomes 2 and the third waits. If none
    // is active it stays at `INT_MAX`, which no ordinary queue number equals, so the list below
    // ends up empty.
    int lowest = INT_MAX;
    for (const Ref<SnappableObject>& element : snappableObjects)
        if (element && element->object().activeSelf()) lowest = std::min(lowest, element->queue);
    potentialTargets.clear();
    for (const Ref<SnappableObject>& element : snappableObjects)
        if (element && element->queue == lowest) potentialTargets.push_back(element);

    if (const Ref<Transform> carried = TargetForCarried(potentialTargets)) return carried;
    if (potentialTargets.empty()) return BuildingTask::GetQuestTarget();
    // No due element has a holder at this point, so this catches one whose `rc` is set but names
    // no vehicle.
    for (const Ref<SnappableObject>& element : potentialTargets)
        if (element->rc && !element->targetPostions.empty()) return site;
    if (const Ref<Transform> lying = TargetForLying(potentialTargets)) return lying;
    return BuildingTask::GetQuestTarget();
}

/// Points at the vehicle that carries the due elements; at the site while a crane has one on its hook.
Ref<Transform> SnappableTarget::TargetForCarried(const RefList<SnappableObject>& due) const {
    const Ref<Transform> site = build ? Ref<Transform>(build->transform()) : Ref<Transform>(transform());
    const Ref<Vehicle> driven = DrivenVehicle();
    Ref<ConnectingVehicle> chosen;
    for (const Ref<SnappableObject>& element : due) {
        const Ref<ConnectingVehicle> holder = Holder(*element);
        if (!holder) continue;
        // The first holder found is the provisional answer, and later ones can only replace it or
        // settle on the site.
        if (!chosen) {
            chosen = holder;
            continue;
        }
        if (!holder->isTransportVehicle) return site;
        // The player's own truck takes precedence over another truck. If a parked truck was found
        // first and the player drives a second loaded one, the second is chosen and the last line
        // then points to the site.
        if (Ref<Vehicle>(holder) == driven && chosen->isTransportVehicle) chosen = holder;
    }
    if (!chosen) return nullptr;
    // Pointing at the vehicle the player sits in would lead nowhere, so the load's destination is
    // given instead.
    return Ref<Vehicle>(chosen) == driven ? site : Ref<Transform>(chosen->transform());
}

/// Points at a truck for elements still far from the site, and at a crane for those beside it.
Ref<Transform> SnappableTarget::TargetForLying(const RefList<SnappableObject>& due) {
    const Ref<Vehicle> driven = DrivenVehicle();
    const bool drivingAccepted = driven && std::find(tmpRequiredVehicles.begin(), tmpRequiredVehicles.end(), driven) !=
                                               tmpRequiredVehicles.end();
    // Each match overwrites the one before, so the last fitting pair of element and vehicle
    // decides. Null means that nothing fitted, and `GetQuestTarget` falls back to the base class.
    Ref<Transform> target;
    for (const Ref<SnappableObject>& element : due)
        for (const Ref<Vehicle>& vehicle : tmpRequiredVehicles) {
            if (!vehicle) continue;
            // Measured from this step's own transform. With the default limit of 20, an element 35
            // metres away needs a truck, and one at exactly 20 counts as near.
            const bool far =
                Distance(element->transform().position(), transform().position()) > minDistFromConstruction;
            // A player already in the truck is sent to the element, and anyone else to the truck
            // first.
            if (far && IsTransport(vehicle)) target = vehicle == driven ? element->transform() : vehicle->transform();
            else if (!far && IsLifter(vehicle) && !drivingAccepted) target = vehicle->transform();
        }
    return target;
}

} // namespace bw
