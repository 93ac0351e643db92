#pragma once

#include "game/vehicles/vehicle.h"

namespace bw {

class DragableObject;

/// A vehicle that carries loose objects, on a hook or a bed.
class ConnectingVehicle : public Vehicle {
public:
    bool isTransportVehicle = false;
    int connectionLimit = 30;
    RefList<DragableObject> connectedObjects; ///< In the order in which they came.

    /// Refuses an object that something else holds, and one too many.
    virtual bool SetUpConnection(Ref<DragableObject> draObj);
    virtual void ResolveDisconnection(Ref<DragableObject> draObj);
};

} // namespace bw
