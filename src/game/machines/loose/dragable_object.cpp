/*
 * Lets a loose object be taken and released by hooks, beds and forks, and keeps it inside the
 * world. A hook that enters its trigger is asked to connect; letting go runs through the hook's
 * DisconnectAll, which calls back into OnDisconnect to clear the shared `rc` and
 * `connectedVehicle`. Holders without a hook learn of a release through OnTakenAway. Between times
 * the frame methods keep the small connection body with the main one and return the object to its
 * last valid position if it leaves the world's range.
 */
#include "game/machines/loose/dragable_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/line_renderer_connector.h"
#include "game/session/game_controller.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr float kMaxDepenetrationSpeed = 1; ///< Metres a second at which a loose object is pushed out of another.
constexpr float kRescueHeightAboveBase = 2; ///< Metres above the base at which the kill zone sets objects down.
constexpr float kHeightWithoutBase = 57;    ///< Metres: the town's ground and a little.
constexpr float kWorldMin = 0, kWorldMax = 6000;
constexpr float kMaxConnectionOffset = 5;      ///< Metres that the connection body may stray before it is put back.
constexpr float kSpeedDifferenceToCopy = 0.1f; ///< Of squared speeds, between the two bodies.
constexpr float kSamePosition = 1e-10f;        ///< Squared metres.
constexpr float kMarkerHeight = 25;            ///< Metres above the base at which the map shows the object.

float BaseHeight(float fallback) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->mainBase) return fallback;
    return session->mainBase->transform().position().y;
}

} // namespace

void DragableObject::OnCreate() {
    lineConnectionPoints = {};
    if (!lineConnectionReferenceMesh)
        if (const Ref<MeshRenderer> first = GetInChildren<MeshRenderer>(Inactive::Include)) {
            // The frame is filled in only together with the mesh. A mesh given beforehand needs
            // its frame given too, or no tie-down points are looked for.
            lineConnectionReferenceMesh = first->mesh;
            linePointsRotationRef = first->transform();
        }
    if (linePointsRotationRef) FindTieDownPoints();
    projector = GetInChildren<Decal>(Inactive::Include);
    if (projector) projector->SetEnabled(false);
    _rigidbody = GetInParents<Rigidbody>(Inactive::Include);
    if (_rigidbody) _rigidbody->maxDepenetrationVelocity = kMaxDepenetrationSpeed;
    ShowSlings(bool(connectedVehicle));
    if (mapIcon) MakeMapMarker();
    // The override can only be lighter than the main body: 20 applies to an object of 200
    // kilograms, while one of 15 leaves the connection body's mass alone.
    if (toConnect && _rigidbody && toConnectMassOverride > 0 && toConnectMassOverride < _rigidbody->mass())
        toConnect->SetMass(toConnectMassOverride);
    // Taken before anything has pulled the connection body away, since each later reset returns it
    // here.
    if (toConnect) toconnectOrigin = toConnect->transform().localPosition();
    colliders = object().GetAllInChildren<Collider>(Inactive::Include);
    defaultColliderParents.clear();
    // Entry i belongs to collider i, and ResetColliderParent relies on that, so neither list may
    // be reordered or thinned out alone.
    for (const Ref<Collider>& collider : colliders) defaultColliderParents.push_back(collider->object().parent());
    previousPosition = transform().position();
}

void DragableObject::OnConnect(bool transport) {
    if (projector && rc) projector->SetEnabled(true);
    if (!transport) ShowSlings(true);
}

void DragableObject::OnDisconnect() {
    rc = nullptr;
    connectedVehicle = nullptr;
    ShowSlings(false);
    if (projector) projector->SetEnabled(false);
}

void DragableObject::DisconnectFromHook() {
    // The hook answers by calling OnDisconnect, which clears `rc`. Without a hook this is skipped
    // and `connectedVehicle` stays, so a bed keeps its hold.
    if (rc) rc->DisconnectAll();
    if (_rigidbody) _rigidbody->WakeUp();
    used = false;
}

void DragableObject::Disconnect() {
    DisconnectFromHook();
    // A bed or forks hold the object through their vehicle alone, so they must hear of it to give its colliders back.
    OnTakenAway.Raise(*this);
}

void DragableObject::OnDestroy() {
    // The hook must drop its joint and its reference while the object still exists.
    if (rc) rc->DisconnectAll();
    OnTakenAway.Raise(*this);
    if (mapPointGO) mapPointGO->object().Destroy();
}

void DragableObject::OnJointBreak(float /*force*/) { Disconnect(); }

void DragableObject::ShowSlings(bool shown) {
    if (lineConnector) lineConnector->SwitchRenderer(shown);
}

void DragableObject::EnableColliders(bool enable) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(enable);
}

void DragableObject::ChangeColliderParent(Object& newParent) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->object().SetParent(newParent);
}

void DragableObject::ResetColliderParent() {
    // A collider that is gone is skipped, and one whose first parent is gone stays where it is.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i] && defaultColliderParents[i]) colliders[i]->object().SetParent(defaultColliderParents[i]);
}

void DragableObject::OnTriggerEnter(Collider& other) {
    if (other.object().tag == "Killzone") RescueFromKillzone();
    if (rc || connectedVehicle) return;
    const Ref<JointConnector> hook = other.object().Get<JointConnector>();
    if (!hook || hook->curDragableProduct || hook->IsBlockedByScoop() || !toConnect) return;
    // Connect can still refuse, for instance when the hook is not interactive. `rc` then stays
    // null and a later entry may try again.
    if (hook->Connect(*this, *toConnect)) {
        rc = hook;
        // Connect has already called this once, but before `rc` was set, so the projector stayed
        // off. This second call turns it on.
        OnConnect(false);
    }
}

void DragableObject::RescueFromKillzone() {
    if (rc) rc->DisconnectAll();
    // Without this the speed of the fall would be carried on to the new place.
    if (_rigidbody) _rigidbody->Stop();
    const Vec3 here = transform().position();
    // With a base at 60 the object is set down at 62. Without one the fallback is 57 - 2 = 55, and
    // adding 2 gives 57.
    const float height = BaseHeight(kHeightWithoutBase - kRescueHeightAboveBase) + kRescueHeightAboveBase;
    transform().SetPosition({here.x, height, here.z});
}

void DragableObject::OnFrame() {
    if (!rc) DragConnectionBodyAlong();
    else if (projector) projector->transform().LookAt(projector->transform().position() - kUp, kForward);
}

void DragableObject::DragConnectionBodyAlong() {
    if (!toConnect || !_rigidbody || toConnect->IsSleeping()) return;
    // Speeds of 3 and 3.01 differ by about 0.06 when squared and are left alone; 3 and 3.1 differ
    // by 0.61, so the velocity is copied.
    if (std::abs(LengthSquared(toConnect->velocity()) - LengthSquared(_rigidbody->velocity())) > kSpeedDifferenceToCopy)
        toConnect->SetVelocity(_rigidbody->velocity());
    if (std::abs(LengthSquared(toConnect->angularVelocity()) - LengthSquared(_rigidbody->angularVelocity())) >
        kSpeedDifferenceToCopy)
        toConnect->SetAngularVelocity(_rigidbody->angularVelocity());
}

void DragableObject::PutConnectionBodyBack() {
    Transform& connection = toConnect->transform();
    const Ref<Transform> parent = connection.parent();
    // The origin is a local place, so it goes through the parent; without a parent, local and
    // world are the same. Callers make sure that `toConnect` is set.
    connection.SetPosition(parent ? parent->TransformPoint(toconnectOrigin) : toconnectOrigin);
}

void DragableObject::OnLateFrame() {
    const Vec3 position = transform().position();
    const Vec3 cleaned = VectorUtils::ClampAxis(VectorUtils::ClampNaN(position, 0), kWorldMin, kWorldMax);
    // An x of 6003 is clamped to 6000, which is 9 square metres off, so the object goes back.
    // Finiteness is tested apart because comparisons with NaN are false.
    if (!IsFinite(position) || DistanceSquared(cleaned, position) >= kSamePosition) {
        // Let go first, or the holder could pull the object away from the place it is returned to.
        Disconnect();
        if (toConnect) toConnect->transform().SetLocalPosition(toconnectOrigin);
        transform().SetPosition(previousPosition);
    }
    // Read again after the correction, so that a bad position is not remembered as the one to
    // return to.
    previousPosition = transform().position();
    if (toConnect && Distance(toConnect->transform().localPosition(), toconnectOrigin) > kMaxConnectionOffset)
        PutConnectionBodyBack();
    if (mapPointGO) {
        const Vec3 at = transform().position();
        // The height follows the base and not the object, so a lifted load does not raise its
        // marker.
        mapPointGO->SetPosition({at.x, BaseHeight(at.y) + kMarkerHeight, at.z});
    }
}

} // namespace bw
