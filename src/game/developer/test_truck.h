#pragma once

#include "engine/scene/component.h"

namespace bw {

class Rigidbody;
class WheelCollider;

/// A six-wheeled truck for trying out wheels: the mapped axes steer and drive it, and Space takes its wheels off the
/// ground one at a time and puts them back.
class TestTruck : public Component {
public:
    static constexpr int kWheels = 6;

    Ref<Transform> CoM;
    Ref<WheelCollider> wheelColliderFL, wheelColliderFR, wheelColliderRL, wheelColliderRR, wheelColliderRRL,
        wheelColliderRRR;
    Ref<Transform> wheelMeshFL, wheelMeshFR, wheelMeshRL, wheelMeshRR, wheelMeshRRL, wheelMeshRRR;
    float maxTorque = 50;
    float maxSteer = 40; ///< Degrees.
    Ref<Rigidbody> m_rigidBody;
    int counter = 0; ///< Presses of Space, from 0 to 11.

    void UpdateMeshesPositions();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    std::array<Ref<WheelCollider>, kWheels> Wheels() const;
    bool spaceHeld = false;
};

} // namespace bw
