/*
 * Turns a crane model's hook into a body hung on a jointed rope, and gives the crane references to
 * the parts it works with. RigHook runs the steps in order: the hook's body comes first because
 * the rope's joint connects to it, then the connector, rope, ground mark and camera view are
 * added. AddTipProbe is separate and watches the space ahead of a tip.
 */
#include "content/fleet/crane_rigging.h"

#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/crane/crane.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/line_renderer_connector.h"
#include "game/scenery/collision_directions.h"
#include "game/vehicles/cameras/camera_point.h"

namespace bw::fleet {
namespace {

constexpr float kEyeReach = 0.35f;    ///< Metres round the eye within which a load is taken.
constexpr float kSlingWidth = 0.035f; ///< Metres.

void AddConnector(Object& hook, Crane& crane, Vec3 eye) {
    Object& point = hook.Child("Connector").At(eye);
    // A trigger, so it notices loads near the eye without pushing them away.
    point.Add<SphereCollider>(kEyeReach).SetTrigger(true);
    auto& sling = point.Add<LineRenderer>();
    sling.width = kSlingWidth;
    sling.color = palette::kCharcoal;
    auto& connector = point.Add<JointConnector>();
    connector.lRenderer = sling;
    crane.connector = connector;
}

void AddRope(Object& anchor, Object& ropeLine, Object& hook, Rigidbody& body, Crane& crane, const HookRigging& rig) {
    auto& rope = anchor.Add<ConfigurableJoint>();
    // Limited rather than locked: the hook can swing and come nearer than ropeLength, but the
    // joint holds it from going farther.
    rope.SetLinearMotion(JointMotion::Limited);
    rope.SetLinearLimit(rig.ropeLength);
    // The connected anchor is set by hand to zero, which ties the rope to the hook's own origin.
    // Left automatic, it would be worked out from the pose instead.
    rope.autoConfigureConnectedAnchor = false;
    rope.connectedAnchor = {};
    rope.SetConnectedBody(body);
    crane.craneHookJoint = rope;
    // Drawn from the anchor to the hook, whatever its length.
    if (const Ref<MeshRenderer> mesh = ropeLine.Get<MeshRenderer>()) mesh->DestroyComponent();
    auto& drawn = ropeLine.Add<LineRenderer>();
    drawn.width = rig.ropeWidth;
    drawn.color = palette::kCharcoal;
    auto& ends = ropeLine.Add<LineRendererConnector>();
    // Both ends are transforms, not fixed positions, so the line can follow the hook as it swings.
    ends.points = {anchor.transform(), hook.transform()};
    ends.SwitchRenderer(true);
}

void AddGroundMark(Object& hook, Crane& crane, float size) {
    // Turned a quarter about x so that the decal faces along the vertical while the hook hangs
    // level.
    Object& mark = hook.Child("HookMark").Turned({90, 0, 0});
    auto& decal = mark.Add<Decal>();
    decal.shape = Decal::Shape::Target;
    decal.color = palette::kYellow.WithAlpha(0.7f);
    decal.size = {size, size};
    // The hook's tree is on kTool, so leaving that layer out keeps the mark off the hook itself;
    // vehicles and products are skipped as well.
    decal.ignoreLayers = LayerMask{layers::kVehicle, layers::kTool, layers::kProduct};
    mark.SetActive(false);
    crane.proj = decal;
}

} // namespace

Object& RigHook(Object& holder, Object& hook, Object& anchor, Object& ropeLine, Crane& crane, const HookRigging& rig) {
    hook.SetParent(holder);
    // Runs before the connector and the mark are added, so it reaches only the parts that the hook
    // brings from the model.
    hook.SetLayerOfTree(layers::kTool);
    auto& body = hook.Add<Rigidbody>(rig.mass);
    body.drag = rig.drag;
    body.angularDrag = 2;
    hook.Add<BoxCollider>(rig.box, rig.boxCentre);
    crane.hooksRigidbody = body;
    AddConnector(hook, crane, rig.eye);
    AddRope(anchor, ropeLine, hook, body, crane, rig);
    AddGroundMark(hook, crane, rig.markSize);
    // A view that circles the hook, for setting a load down where it belongs.
    auto& view = hook.Add<CameraPoint>();
    view.orbit = true;
    crane.cameraPoints.push_back(view);
    return hook;
}

void AddTipProbe(Object& at, Object& crane, Crane& machine, std::string_view name, float radius) {
    // Sits 0.6 ahead of the tip along its z; a radius of 0.5 would cover 0.1 to 1.1.
    Object& probe = at.Child(std::string(name)).At({0, 0, 0.6f});
    probe.Add<SphereCollider>(radius).SetTrigger(true);
    auto& detection = probe.Add<CollisionDirections>();
    machine.forwardDetection = detection;
    // The list is made once and includes inactive parts, so one that is switched on later is still
    // ignored. The probe's own sphere is left out of it.
    for (const Ref<Collider>& own : crane.GetAllInChildren<Collider>(Inactive::Include))
        if (&own->object() != &probe) detection.ignoreColliders.push_back(own);
}

} // namespace bw::fleet
