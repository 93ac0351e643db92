/*
 * Frames only flip the pause flag; the physics step compares it with the state last applied and,
 * on a difference, either stores both velocities and freezes the body or frees it and gives them
 * back.
 */
#include "game/vehicles/driving/rigidbody_pause.h"

#include "engine/input/input_map.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {

void RigidbodyPause::OnPhysicsStep() {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body || pause == m_pausedState) return;
    const Ref<VehicleController> controller = Get<VehicleController>();
    if (pause) {
        // Both velocities are read while the body is still dynamic, because the resume restores
        // its motion from them alone.
        m_velocity = body->velocity();
        m_angularVelocity = body->angularVelocity();
        m_pausedState = true;
        body->SetKinematic(true);
        if (controller) {
            controller->SetEnabled(false);
            SetWheelsEnabled(false);
        }
    } else {
        body->SetKinematic(false);
        if (controller) {
            SetWheelsEnabled(true);
            controller->SetEnabled(true);
        }
        // VelocityChange leaves out mass and inertia, so a stored 5 m/s adds 5 m/s however heavy
        // the body is.
        body->AddForce(m_velocity, ForceMode::VelocityChange);
        body->AddTorque(m_angularVelocity, ForceMode::VelocityChange);
        m_pausedState = false;
    }
}

void RigidbodyPause::OnFrame() {
    if (!key.empty() && InputMap::Has(key) && InputMap::Pressed(key)) pause = !pause;
}

void RigidbodyPause::SetWheelsEnabled(bool enabled) const {
    for (const Ref<WheelCollider> wheel : GetAllInChildren<WheelCollider>(Inactive::Include))
        wheel->SetEnabled(enabled);
}

} // namespace bw
