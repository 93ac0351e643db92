/*
 * Links loose objects to a vehicle from both sides, the object's `connectedVehicle` and the
 * vehicle's list, and takes only objects that are free.
 */
#include "game/vehicles/connecting_vehicle.h"

#include "game/machines/loose/dragable_object.h"

namespace bw {

bool ConnectingVehicle::SetUpConnection(Ref<DragableObject> draObj) {
    if (!draObj || draObj->rc || draObj->connectedVehicle || int(connectedObjects.size()) >= connectionLimit)
        return false;
    draObj->connectedVehicle = this;
    if (!draObj->used) draObj->OnConnect(isTransportVehicle);
    connectedObjects.push_back(draObj);
    return true;
}

void ConnectingVehicle::ResolveDisconnection(Ref<DragableObject> draObj) {
    if (draObj && draObj->connectedVehicle) {
        draObj->connectedVehicle = nullptr;
        draObj->Disconnect();
    }
    // Stands outside the test, so an object whose link is already gone still leaves the list.
    RemoveFirst(connectedObjects, draObj);
}

} // namespace bw
