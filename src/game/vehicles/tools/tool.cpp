#include "game/vehicles/tools/tool.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/tools/tool_vehicle.h"

namespace bw {

namespace {

constexpr float kLooseMass = 200;        ///< Kilograms of a tool lying about.
constexpr float kLooseDepenetration = 2; ///< m/s.

} // namespace

bool Tool::CanConnectToVehicle(Ref<const ToolVehicle> vehicle) const {
    const ToolVehicle* const carrier = vehicle.get();
    return carrier && toolObject && Contains(toolObject->connectableVehicles, carrier->vehicleObject);
}

void Tool::OnStart() {
    if (const Ref<GameController> session = GameController::Instance()) AddUnique(session->tools, Ref<Tool>(this));
    if (loaded) return;
    if (connected) Connect(nullptr);
    else OnDisconnect();
}

void Tool::Connect(Ref<ToolVehicle> v) {
    // The old carrier takes its own tool back only when this one goes to another vehicle: mounting it again on the
    // same one must not put a second tool on the arm.
    ToolVehicle* const previous = veh.get();
    if (previous && connected && v && v != veh) previous->ChangeTool(previous->defaultTool);
    if (v) veh = v;
    ToolVehicle* const carrier = veh.get();
    if (!carrier) return;
    if (carrier->currentTool && carrier->currentTool.get() != this) carrier->DisconnectTool();
    Mount();
    connected = true;
    if (thisRig) {
        thisRig->DestroyComponentNow();
        thisRig = nullptr;
    }
    carrier->OnConnectTool(this);
    LockCameraPoints(false);
}

void Tool::Mount() {
    // A tool that hangs somewhere already keeps its place.
    const ToolVehicle& carrier = *veh;
    if (object().parent() || !carrier.toolParent) return;
    object().SetParent(carrier.toolParent->object());
    // Back on the carrier that it left, it takes the place that it had there: a built-in bucket sits turned on its
    // pins as no mount of the catalogue's would put it.
    if (lastCarrier.get() == &carrier) {
        transform().SetLocalPose({connectedPosition, oldRot});
        return;
    }
    const Vec3 toolOffset = toolObject ? toolObject->connectionOffset : kZero;
    transform().SetLocalPose({carrier.connectionOffset + toolOffset, Quat{}});
}

void Tool::OnDisconnect() {
    if (thisRig) return; // It lies loose already.
    connectedPosition = transform().localPosition();
    oldRot = transform().localRotation();
    lastCarrier = connected ? veh : nullptr;
    object().SetParent(nullptr);
    ParkOrDrop();
    connected = false;
    LockCameraPoints(true);
}

void Tool::ParkOrDrop() {
    const Ref<GameController> session = GameController::Instance();
    const Ref<MainBase> base = session ? session->mainBase : nullptr;
    if (const Ref<Transform> spot = base ? base->GetToolSpawnPoint() : nullptr) {
        transform().SetPose(spot->pose());
        return;
    }
    // Nowhere to park it: it falls where it is, and a fitting carrier may pick it up by touching it.
    auto& body = object().Add<Rigidbody>(kLooseMass);
    body.maxDepenetrationVelocity = kLooseDepenetration;
    thisRig = body;
    veh = nullptr;
}

void Tool::LockCameraPoints(bool locked) {
    const RefList<CameraPoint> points = GetAllInChildren<CameraPoint>(Inactive::Include);
    for (const Ref<CameraPoint> point : points) point->isLocked = locked;
    if (!locked) return;
    const Ref<GameController> session = GameController::Instance();
    const Ref<VehicleCameraController> rig = session ? session->cameraController : nullptr;
    if (rig && Contains(points, rig->currentCameraPoint)) rig->ChangeCamera();
}

void Tool::LoadData(const PlacedObjectData& god) {
    connected = false;
    const std::string carrierName = god.variables.Get("connected");
    if (const Ref<GameController> session = GameController::Instance(); session && !carrierName.empty())
        for (const Ref<Vehicle> vehicle : session->vehiclesList) {
            const Ref<ToolVehicle> carrier = vehicle.As<ToolVehicle>();
            if (carrier && carrier->vehicleObject && carrier->vehicleObject->name == carrierName) {
                veh = carrier;
                connected = true;
            }
        }
    if (connected) {
        Connect(nullptr);
        if (const std::optional<float> turn = ParseFloat(god.variables.Get(std::string(kTurnKey))))
            veh->TurnToolTo(*turn);
    } else {
        if (veh && veh->currentTool.get() == this) veh->DisconnectTool();
        else OnDisconnect();
        transform().SetPose({god.position, god.rotation});
    }
    loaded = true;
}

PlacedObjectData Tool::SaveData() {
    PlacedObjectData record{transform().position(), transform().rotation(), {}};
    record.variables["name"] = toolObject ? toolObject->name : std::string{};
    const ToolVehicle* const carrier = veh.get();
    record.variables["connected"] =
        connected && carrier && carrier->vehicleObject ? carrier->vehicleObject->name : std::string{};
    if (connected && carrier) record.variables[std::string(kTurnKey)] = FloatToText(carrier->ToolTurn());
    return record;
}

void Tool::OnTriggerEnter(Collider& other) {
    if (other.object().tag != connectorTag || veh) return;
    const Ref<ToolVehicle> carrier = other.GetInParents<ToolVehicle>();
    if (!carrier || carrier->currentTool || !CanConnectToVehicle(carrier)) return;
    veh = carrier;
    Connect(nullptr);
}

} // namespace bw
