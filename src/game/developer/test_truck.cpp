/*
 * Drives a test truck from two input axes and switches its wheels' layers with Space. Wheels()
 * fixes the order that the other methods rely on: 0 and 1 steer, 2 to 5 drive, and the meshes are
 * listed to match. None of the class's own callbacks moves the meshes, so UpdateMeshesPositions
 * has to be called from elsewhere.
 */
#include "game/developer/test_truck.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/layers.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

float Axis(std::string_view name) {
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    // Without an input manager the truck gets no steering and no torque.
    return input ? input->GetAxis(name) : 0;
}

} // namespace

std::array<Ref<WheelCollider>, TestTruck::kWheels> TestTruck::Wheels() const {
    return {wheelColliderFL, wheelColliderFR, wheelColliderRL, wheelColliderRR, wheelColliderRRL, wheelColliderRRR};
}

void TestTruck::OnStart() {
    m_rigidBody = Get<Rigidbody>();
    if (m_rigidBody && CoM) m_rigidBody->SetCenterOfMass(CoM->localPosition());
}

void TestTruck::OnPhysicsStep() {
    // At the default limits, half an axis gives 20 degrees and a torque of 25.
    const float steer = Axis("Horizontal") * maxSteer, torque = Axis("Vertical") * maxTorque;
    const auto wheels = Wheels();
    for (int front = 0; front < 2; ++front)
        if (wheels[front]) wheels[front]->steerAngle = steer;
    for (int rear = 2; rear < kWheels; ++rear)
        if (wheels[rear]) wheels[rear]->motorTorque = torque;
}

void TestTruck::OnFrame() {
    const bool held = Input::KeyHeld("Space");
    // Holding the key counts once, since a press needs a frame without it before.
    const bool pressed = held && !spaceHeld;
    spaceHeld = held;
    if (!pressed) return;
    // The first six presses lift the wheels off one by one, the next six put them back in the same order.
    const Ref<WheelCollider> wheel = Wheels()[counter % kWheels];
    // At counter 7 the wheel is 7 % 6 = 1, the front right, which returns to the default layer.
    if (wheel) wheel->object().SetLayer(counter < kWheels ? layers::kWheelColiderIgnore : layers::kDefault);
    // Advances even where a wheel is unset, so that the lifting and returning halves stay in step.
    counter = (counter + 1) % (2 * kWheels);
}

void TestTruck::UpdateMeshesPositions() {
    const auto wheels = Wheels();
    const std::array<Ref<Transform>, kWheels> meshes = {wheelMeshFL, wheelMeshFR, wheelMeshRL,
                                                       wheelMeshRR, wheelMeshRRL, wheelMeshRRR};
    for (int i = 0; i < kWheels; ++i) {
        if (!wheels[i] || !meshes[i]) continue;
        const Pose pose = wheels[i]->GetWorldPose();
        meshes[i]->SetPosition(pose.position);
        meshes[i]->SetRotation(pose.rotation);
    }
}

} // namespace bw
