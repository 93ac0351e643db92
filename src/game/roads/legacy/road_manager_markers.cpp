/*
 * Turns a car's driving on and off by trigger contact. OnCreate finds the parts on the car's own
 * object, and Switch then sets controller, driver and wheels together.
 */
#include "game/roads/legacy/road_manager_markers.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/find.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/roads/traffic/wheel_car_controller.h"

namespace bw {

void RoadManagerAIActivator::OnCreate() {
    AIConrolHigh = Get<VehicleAIControlHigh>();
    controller = Get<WheelCarController>();
    carRigidbody = Get<Rigidbody>();
}

void RoadManagerAIActivator::Switch(const Collider& other, bool on) {
    // Any collider can raise these triggers, so the tag is checked before anything is switched.
    if (other.object().tag != "AI_ActivatorFar") return;
    controller->SetEnabled(on);
    AIConrolHigh->SetActive(on);
    for (const Ref<WheelCollider> wheel : controller->m_WheelColliders) wheel->object().SetActive(on);
}

Ref<RoadManagerGizmoActivator> RoadManagerGizmoActivator::GetInstance() {
    return FindCached<RoadManagerGizmoActivator>("RoadManager");
}

} // namespace bw
