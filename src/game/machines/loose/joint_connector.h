#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace bw {

class CameraPoint;
class ConfigurableJoint;
class ConnectingVehicle;
class DragableObject;
class ExcavatorScoop;
class LineRenderer;
class Rigidbody;
class Vehicle;

/// The hook of a crane or a bucket. It holds one loose object on a rope, and keeps it from swinging away.
class JointConnector : public Component {
public:
    Ref<ExcavatorScoop> scoop;      ///< When it hangs under a bucket.
    Ref<Rigidbody> parentRigidbody; ///< Woken when the joint breaks.
    Ref<LineRenderer> lRenderer;
    Ref<CameraPoint> productCamera; ///< Moves onto the load.
    float forceMult = 0.5f;         ///< Centring acceleration for each metre of swing, in 1/s².
    float breakForce = kLargestFloat;
    float limitMulti = 1.15f; ///< How far the rope may stretch before the load is hauled back.
    bool interactive = true;  ///< It takes new loads.

    Ref<DragableObject> curDragableProduct;
    Ref<ConfigurableJoint> joint;
    Ref<Transform> connectedPoint;
    Ref<Vehicle> vehicle;
    Ref<ConnectingVehicle> conVehicle;

    bool Connect(DragableObject& p, Rigidbody& toConnect);
    void DisconnectAll();
    /// Where its load lies in `frame`, so that the load can go along when its vehicle is moved or reset. None without
    /// a load.
    std::optional<Pose> LoadIn(const Transform& frame) const;
    /// Puts its load back at that place in `frame`, kinematic while it moves, with its lifting eye home on it.
    void PutLoad(const Transform& frame, const Pose& place) const;
    /// A bucket's hook works only while the bucket is mounted and as good as empty.
    bool IsBlockedByScoop() const;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnJointBreak(float force) override;

    void SetupJoint();
    void HaulBack(float reach);
    void MoveCameraOnto(Object& anchor);
    Routine ShowReleaseButton(bool forHook);

    Ref<Object> releaseHookButton, releaseToolButton;
};

} // namespace bw
