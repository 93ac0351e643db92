/*
 * Finds the wheel's colliders in the controller's table once at the start, then rewrites their
 * layers there and on their objects whenever the wheel enters or leaves a working zone. Without a
 * controller the indices stay -1 and the triggers change nothing.
 */
#include "game/vehicles/visuals/wheel_layer_manager.h"

#include "engine/physics/wheel_collider.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

constexpr std::string_view kWorkingZoneTag = "WorkingZone";

} // namespace

void WheelLayerManager::OnStart() {
    wheelCol = Get<WheelCollider>();
    sc = Get<SphereCollider>();
    if (!sc) sc = Get<BoxCollider>();
    controller = GetInParents<VehicleController>();
    if (!controller) controller = GetInChildren<VehicleController>();
    if (!controller) return;
    // The table's first layer stands for all wheels; it is read before any zone can overwrite it
    // here.
    if (!controller->m_colLayers.empty()) defaultWheelLayer = controller->m_colLayers.front();
    index1 = IndexOf(wheelCol);
    index2 = IndexOf(sc);
}

int WheelLayerManager::IndexOf(const Ref<Collider>& collider) const {
    if (!collider) return -1;
    const RefList<Collider>& table = controller->m_colliders;
    for (int i = 0; i < Count(table); ++i)
        if (table[std::size_t(i)] == collider) return i;
    return -1;
}

void WheelLayerManager::OnTriggerEnter(Collider& other) {
    if (other.object().tag != kWorkingZoneTag) return;
    // An unknown name leaves `workWheelLayer` as it was set.
    if (const std::optional<Layer> named = Layer::Named(workWheelLayerStr)) workWheelLayer = *named;
    ChangeLayer(workWheelLayer);
}

void WheelLayerManager::OnTriggerExit(Collider& other) {
    if (other.object().tag == kWorkingZoneTag) ChangeLayer(defaultWheelLayer);
}

// The table and the object must carry the same layer, and the controller is told only after both
// colliders are done.
void WheelLayerManager::ChangeLayer(Layer layer) {
    if (!controller) return;
    for (const int index : {index1, index2}) {
        if (index < 0 || index >= Count(controller->m_colliders)) continue;
        if (index < Count(controller->m_colLayers)) controller->m_colLayers[std::size_t(index)] = layer;
        if (const Ref<Collider>& collider = controller->m_colliders[std::size_t(index)])
            collider->object().SetLayer(layer);
    }
    controller->EnableCollidersRaycast();
}

} // namespace bw
