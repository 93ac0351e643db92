#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class Decal;
class JointConnector;
class LineRendererConnector;
class MapIconPoint;
class Mesh;
class Rigidbody;
class Vehicle;

/// Anything that hooks, forks and beds can carry. It has two bodies: its own, and a small one where the slings meet.
class DragableObject : public Component {
public:
    /// The plane on which it lies when it is packed.
    enum class BaseAxes { XY, XZ };
    /// Which way the forks go in under it, by its footprint.
    enum class Pockets {
        Across, ///< Across its length, between the timbers under a bundle.
        Along,  ///< Along its length, between a pallet's runners.
    };

    Ref<Rigidbody> toConnect;                 ///< The body that a hook takes hold of.
    float toConnectMassOverride = 20;         ///< Kilograms, if that is less than the main body's.
    Ref<LineRendererConnector> lineConnector; ///< The slings.
    Template mapIcon;
    std::shared_ptr<Mesh> iconMesh;
    BaseAxes baseAxes = BaseAxes::XY;
    Vec2 packingSize;                                  ///< The footprint, before scaling.
    Pockets pockets = Pockets::Across;
    std::shared_ptr<Mesh> lineConnectionReferenceMesh; ///< The first mesh below, when none is given.
    Ref<Transform> linePointsRotationRef;              ///< The frame of that mesh.

    Ref<JointConnector> rc;        ///< The hook that holds it.
    Ref<Vehicle> connectedVehicle; ///< The vehicle that holds it, by a hook or otherwise.
    bool used = false;             ///< Held, or counted by a delivery.
    Ref<Rigidbody> _rigidbody;
    Ref<Decal> projector;
    Ref<MapIconPoint> productMapPoint;
    Ref<Transform> mapPointGO;
    std::array<Vec3, 8> lineConnectionPoints{}; ///< Where straps are tied, in its own space.
    Vec3 toconnectOrigin;                       ///< The local place of `toConnect`.
    RefList<Collider> colliders;

    /// Raised by `Disconnect` and on destruction, so that a bed or forks give the colliders back.
    Event<DragableObject&> OnTakenAway;

    /// `transport` when a bed takes it.
    virtual void OnConnect(bool transport);
    virtual void OnDisconnect();
    /// Takes it from whatever holds it: a hook, a bed or forks.
    void Disconnect();
    /// Takes it off its hook only. An opened bed keeps its cargo.
    void DisconnectFromHook();

    float GetPackingSizeX() const { return packingSize.x * transform().localScale().x; }
    float GetPackingSizeY() const { return packingSize.y * transform().localScale().x; }
    void EnableColliders(bool enable);
    void ChangeColliderParent(Object& newParent);
    void ResetColliderParent();

protected:
    virtual void InitMark(MapIconPoint& mark);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnJointBreak(float force) override;

    void ShowSlings(bool shown);

private:
    void FindTieDownPoints();
    void MakeMapMarker();
    void RescueFromKillzone();
    void DragConnectionBodyAlong();
    void PutConnectionBodyBack();

    RefList<Object> defaultColliderParents; ///< Of each of `colliders`.
    Vec3 previousPosition;
};

} // namespace bw
