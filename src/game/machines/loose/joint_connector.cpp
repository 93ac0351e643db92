#include "game/machines/loose/joint_connector.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/find.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/loose/dragable_object.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/connecting_vehicle.h"

namespace bw {
namespace {

constexpr float kHookDepenetrationSpeed = 0.2f; ///< Metres a second: a hook that is pushed out fast throws its load.
constexpr float kLightConnectionMass = 2;       ///< Kilograms under which a connection body is too light to hold,
constexpr float kConnectionMass = 30;           ///< and what it is given in its place.
constexpr float kHeldDrag = 1, kHeldAngularDrag = 5, kFreeAngularDrag = 0.5f;
constexpr float kShortestRope = 1;  ///< Metres.
constexpr float kLowestHaul = 56;   ///< Metres: a load is never hauled towards a point under the town's ground,
constexpr float kHaulFloor = 56.1f; ///< but towards this height instead.
constexpr std::string_view kReleaseHookPath =
    "Canvas/Safearea/SteeringCotainer/SafeArea/Excavator/Working/ReleaseHookButton/Button";
constexpr std::string_view kReleaseToolPath =
    "Canvas/Safearea/SteeringCotainer/SafeArea/Excavator/Working/ReleaseToolButton/Button";

void Notify(NotificationTypes type) { QLNotifications2::Instance().SendNotification(type); }

} // namespace

void JointConnector::OnCreate() {
    if (!lRenderer) lRenderer = Get<LineRenderer>();
    if (lRenderer) {
        lRenderer->SetEnabled(false);
        lRenderer->points.assign(2, transform().position());
    }
    // A crane's hook has a body of its own; a bucket's hangs on the arm's, which keeps its own setting.
    if (const Ref<Rigidbody> own = Get<Rigidbody>()) own->maxDepenetrationVelocity = kHookDepenetrationSpeed;
    vehicle = GetInParents<Vehicle>(Inactive::Include);
    conVehicle = vehicle.As<ConnectingVehicle>();
    if (!productCamera) productCamera = GetInChildren<CameraPoint>(Inactive::Include);
}

bool JointConnector::IsBlockedByScoop() const { return scoop && (!scoop->connected || !scoop->IsNearlyEmpty()); }

bool JointConnector::Connect(DragableObject& p, Rigidbody& toConnect) {
    const bool free = !p.rc && !p.connectedVehicle;
    if (!(interactive && free) && p.rc.get() != this) return false;
    if (conVehicle && !conVehicle->SetUpConnection(p)) return false;
    if (toConnect.mass() < kLightConnectionMass) toConnect.SetMass(kConnectionMass);
    if (scoop && !scoop->IsNearlyEmpty()) return false;

    connectedPoint = toConnect.transform();
    if (p._rigidbody) p._rigidbody->SetKinematic(false);
    if (!joint) SetupJoint();
    joint->SetConnectedBody(toConnect);
    toConnect.drag = kHeldDrag;
    toConnect.angularDrag = kHeldAngularDrag;
    curDragableProduct = p;
    if (p._rigidbody) p._rigidbody->angularDrag = kHeldAngularDrag;
    if (lRenderer) lRenderer->SetEnabled(true);
    if (productCamera) MoveCameraOnto(p.object());
    p.connectedVehicle = vehicle;
    p.OnConnect(false);
    return true;
}

void JointConnector::SetupJoint() {
    auto& made = object().Add<ConfigurableJoint>();
    made.SetLinearMotion(JointMotion::Limited);
    made.autoConfigureConnectedAnchor = false;
    made.connectedAnchor = {};
    made.anchor = {};
    made.axis = kUp;
    made.breakForce = breakForce;
    made.SetLinearLimit(std::max(kShortestRope, Distance(transform().position(), connectedPoint->position())));
    made.linearLimitSpring.spring = kLargestFloat;
    joint = made;
    if (scoop) StartRoutine("ReleaseButtons", ShowReleaseButton(true));
    Notify(NotificationTypes::CRANE_CARGO_CONNECTED);
}

std::optional<Pose> JointConnector::LoadIn(const Transform& frame) const {
    if (!curDragableProduct) return std::nullopt;
    const Transform& load = curDragableProduct->transform();
    return Pose{frame.InverseTransformPoint(load.position()), Inverse(frame.rotation()) * load.rotation()};
}

void JointConnector::PutLoad(const Transform& frame, const Pose& place) const {
    DragableObject* const load = curDragableProduct.get();
    if (!load) return;
    // Kinematic while it jumps, so that the joint does not fling it back along the way.
    const Ref<Rigidbody> body = load->_rigidbody;
    const bool wasKinematic = body && body->isKinematic();
    if (body) body->SetKinematic(true);
    load->transform().SetPosition(frame.TransformPoint(place.position));
    load->transform().SetRotation(frame.rotation() * place.rotation);
    if (load->toConnect) load->toConnect->transform().SetLocalPosition(load->toconnectOrigin);
    if (body) body->SetKinematic(wasKinematic);
}

void JointConnector::DisconnectAll() {
    const Ref<DragableObject> held = curDragableProduct;
    if (!held) return;
    if (held->_rigidbody) held->_rigidbody->WakeUp();
    held->OnDisconnect();
    // An element that snaps into place lets go of this hook itself, from inside the call above.
    if (curDragableProduct != held) return;
    if (conVehicle) conVehicle->ResolveDisconnection(held);
    connectedPoint = nullptr;
    if (held->_rigidbody) {
        held->_rigidbody->drag = 0;
        held->_rigidbody->angularDrag = kFreeAngularDrag;
    }
    held->connectedVehicle = nullptr;
    curDragableProduct = nullptr;
    if (joint) joint->DestroyComponentNow();
    joint = nullptr;
    if (lRenderer) {
        lRenderer->SetEnabled(false);
        lRenderer->points.assign(2, transform().position());
    }
    if (productCamera) MoveCameraOnto(object());
    if (scoop) StartRoutine("ReleaseButtons", ShowReleaseButton(false));
    Notify(NotificationTypes::CRANE_CARGO_DISCONNECTED);
}

void JointConnector::MoveCameraOnto(Object& anchor) {
    productCamera->object().SetParent(anchor);
    productCamera->transform().SetLocalPosition({});
}

void JointConnector::OnJointBreak(float /*force*/) {
    DisconnectAll();
    if (parentRigidbody) parentRigidbody->WakeUp();
}

void JointConnector::OnFrame() {
    if (!lRenderer) return;
    lRenderer->points.resize(2);
    lRenderer->points[0] = transform().position();
    if (curDragableProduct && connectedPoint) lRenderer->points[1] = connectedPoint->position();
}

void JointConnector::OnPhysicsStep() {
    if (!curDragableProduct || !joint || !connectedPoint) return;
    const float distance = Distance(connectedPoint->position(), transform().position());
    if (!std::isfinite(distance)) {
        DisconnectAll();
        return;
    }
    const float reach = joint->linearLimit() * limitMulti;
    if (distance > reach) HaulBack(reach);
    // Pull the load under the hook, so that it swings to rest instead of round and round.
    DragableObject& held = *curDragableProduct;
    const Vec3 offset = transform().position() - held.transform().position();
    const Vec3 centring = Vec3{offset.x, 0, offset.z} * forceMult;
    if (held._rigidbody) held._rigidbody->AddForce(centring, ForceMode::Acceleration);
    if (const Ref<Rigidbody> other = joint->connectedBody()) other->AddForce(centring, ForceMode::Acceleration);
}

void JointConnector::HaulBack(float reach) {
    DragableObject& held = *curDragableProduct;
    Vec3 target = transform().position() - kUp * reach;
    if (target.y < kLowestHaul) target.y = kHaulFloor;
    if (held.toConnect) held.toConnect->transform().SetLocalPosition(held.toconnectOrigin);
    // The rope holds the load by its eye, which may stand metres from the load's origin, as over a column's foot: the
    // whole load moves so that its eye comes back under the hook. Brought there by its origin, a tall load would be
    // left with its eye far over the hook, out of reach again at every step and hauled for as long as it hangs.
    const Vec3 eye = held.toConnect ? held.toConnect->transform().position() : held.transform().position();
    const float t = Clamp01(Distance(eye, transform().position()) - reach);
    held.transform().SetPosition(held.transform().position() + (target - eye) * t);
}

Routine JointConnector::ShowReleaseButton(bool forHook) {
    if (!releaseHookButton) {
        releaseHookButton = FindObject(kReleaseHookPath);
        co_await EndOfFrame();
    }
    if (!releaseToolButton) releaseToolButton = FindObject(kReleaseToolPath);
    if (releaseHookButton) releaseHookButton->SetActive(forHook);
    if (releaseToolButton) releaseToolButton->SetActive(!forHook);
}

} // namespace bw
