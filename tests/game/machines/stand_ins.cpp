// The vehicle framework, the map and the building are written apart from the machines. Until their bodies are built,
// the machines' tests link against these, which do only what the machines rely on. Each is weak, so the real one wins
// wherever it is linked, and each set leaves once its real source file exists.
#include "engine/core/event.h"

#if !__has_include("game/vehicles/vehicle.cpp")
#include "game/session/events/named_events.h"
#include "game/vehicles/vehicle.h"

namespace bw {

[[gnu::weak]] void Vehicle::SetUp() {}
[[gnu::weak]] void Vehicle::DespawnVehicle() {}
[[gnu::weak]] void Vehicle::StartVehicle() {}
[[gnu::weak]] void Vehicle::StopVehicle() {}
[[gnu::weak]] void Vehicle::ChangeSteeringToDriveMode() {}
[[gnu::weak]] void Vehicle::MoveToPosition(Vec3 pos, Quat rotation) { transform().SetPose({pos, rotation}); }
[[gnu::weak]] void Vehicle::MoveToPosition(Ref<Transform> t) { MoveToPosition(t->position(), t->rotation()); }
[[gnu::weak]] bool Vehicle::ResetVehicle() { return false; }
[[gnu::weak]] bool Vehicle::ResetVehicleToNearestRoadPoint() { return false; }
[[gnu::weak]] void Vehicle::PutOnTheGround() {}
[[gnu::weak]] void Vehicle::SetZorvikState(ZorvikState /*newStatus*/) {}
[[gnu::weak]] void Vehicle::OnEnable() {}
[[gnu::weak]] void Vehicle::OnStart() {}
[[gnu::weak]] void Vehicle::OnFrame() {}
[[gnu::weak]] void Vehicle::OnLateFrame() {}
[[gnu::weak]] void Vehicle::OnDisable() {}
[[gnu::weak]] void Vehicle::OnDestroy() {}
[[gnu::weak]] void Vehicle::OnTriggerEnter(Collider& /*other*/) {}
[[gnu::weak]] void Vehicle::OnTriggerExit(Collider& /*other*/) {}
[[gnu::weak]] void Vehicle::AnnounceControlSet(const std::string& category) {
    Named::VehicleUiCategory.Run(category);
}

} // namespace bw
#endif

#if !__has_include("game/vehicles/tools/tool_vehicle.cpp")
#include "game/vehicles/tools/tool.h"
#include "game/vehicles/tools/tool_vehicle.h"

namespace bw {

[[gnu::weak]] void ToolVehicle::OnConnectTool(Ref<Tool> tool) { currentTool = tool; }
[[gnu::weak]] void ToolVehicle::DisconnectTool() {
    if (currentTool) currentTool->OnDisconnect();
    currentTool = nullptr;
}
[[gnu::weak]] void ToolVehicle::ChangeTool() {}

} // namespace bw
#endif

#if !__has_include("game/vehicles/tools/tool.cpp")
#include "game/session/records/placed_object_data.h"
#include "game/vehicles/tools/tool.h"

namespace bw {

[[gnu::weak]] void Tool::Connect(Ref<ToolVehicle> v) {
    if (v) veh = v;
    connected = true;
}
[[gnu::weak]] void Tool::OnDisconnect() { connected = false; }
[[gnu::weak]] void Tool::LoadData(const PlacedObjectData& /*god*/) {}
[[gnu::weak]] PlacedObjectData Tool::SaveData() { return {transform().position(), transform().rotation(), {}}; }
[[gnu::weak]] void Tool::OnStart() {}
[[gnu::weak]] void Tool::OnTriggerEnter(Collider& /*other*/) {}

} // namespace bw
#endif

#if !__has_include("game/vehicles/connecting_vehicle.cpp")
#include "game/vehicles/connecting_vehicle.h"

namespace bw {

[[gnu::weak]] bool ConnectingVehicle::SetUpConnection(Ref<DragableObject> /*draObj*/) { return true; }
[[gnu::weak]] void ConnectingVehicle::ResolveDisconnection(Ref<DragableObject> /*draObj*/) {}

} // namespace bw
#endif

#if !__has_include("game/vehicles/cameras/camera_point.cpp")
#include "game/vehicles/cameras/camera_point.h"

namespace bw {

[[gnu::weak]] void CameraPoint::OnLateFrame() {}

} // namespace bw
#endif

#if !__has_include("game/hud/map/map_icon_point.cpp")
#include "game/hud/map/map_icon_point.h"

namespace bw {

[[gnu::weak]] void MapIconPoint::Refresh() {}
[[gnu::weak]] void MapIconPoint::OnCreate() {}
[[gnu::weak]] void MapIconPoint::OnEnable() {}
[[gnu::weak]] void MapIconPoint::OnLateFrame() {}

} // namespace bw
#endif

#if !__has_include("game/construction/building/building.cpp")
#include "game/construction/building/building.h"

namespace bw {

[[gnu::weak]] void Building::ScoopEmpty() {}

} // namespace bw
#endif
