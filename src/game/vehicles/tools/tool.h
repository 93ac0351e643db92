#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;
class ToolObject;
class ToolVehicle;
struct PlacedObjectData;

/// An attachment: mounted on its carrier, parked at the base, or lying loose with a body of its own.
class Tool : public Component {
public:
    /// The record's key for the mounted tool's turn on its carrier. Older records lack it.
    static constexpr std::string_view kTurnKey = "turn";

    Ref<ToolObject> toolObject;
    std::string connectorTag = "ToolConnector";
    Ref<Transform> frameParent;             ///< Where the carrier's linkage takes hold.
    float minRotation = 0, maxRotation = 0; ///< Degrees that the carrier may turn it.

    Ref<ToolVehicle> veh; ///< The carrier. A parked tool remembers its last.
    bool connected = false;
    bool loaded = false; ///< Restored from a save.
    Ref<Rigidbody> thisRig;

    bool CanConnectToVehicle(Ref<const ToolVehicle> vehicle) const;
    /// Without `v`, to `veh`.
    virtual void Connect(Ref<ToolVehicle> v);
    virtual void OnDisconnect();
    virtual void LoadData(const PlacedObjectData& god);
    virtual PlacedObjectData SaveData();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ParkOrDrop();
    void LockCameraPoints(bool locked);
    void Mount();

    Vec3 connectedPosition; ///< The local pose that it had on its carrier,
    Quat oldRot;
    Ref<ToolVehicle> lastCarrier; ///< which is this one.
};

} // namespace bw
