// The concrete pump as a vehicle: its boom's sections posed by an animator from the pump's figures, its tower, and the
// hopper that takes a mixer's chute.
#include "content/models/pump/concrete_pump.h"
#include "content/fleet/concrete_machines.h"
#include "content/fleet/fleet_templates.h"
#include "content/fleet/truck_frames.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/machines/concrete/cement_pomp_activator.h"

namespace bw::fleet {
namespace {

namespace model = models::pump;

constexpr float kBoom1Seconds = 2.5f;
constexpr Vec3 kBoom1Rest{0, 0, 270}, kBoom1Up{0, 0, 180};
constexpr Vec3 kFolded{0, 0, 180}, kStraight{0, 0, 0};
constexpr float kOutriggerSeconds = 2;
constexpr float kJackLift =
    0.25f; ///< Metres that the set jacks lift the truck, so that they and not its wheels carry it.
constexpr Vec3 kPad{0.4f, 0.06f, 0.4f}; ///< Of a jack's foot, in metres.
constexpr float kTowerMass = 2500;      ///< Kilograms, with the boom.
constexpr float kGrateMass = 60;
constexpr float kHoseMass = 80;      ///< Kilograms, full of concrete.
constexpr float kHoseDamping = 1.5f; ///< Share of its swing lost in a second.

/// Boom 1 rises while "Prepare" is set, and lies down again when it is cleared.
void AnimateBoom1(Animator& animator, Ref<Transform> boom) {
    animator.AddState("Down").clip.Turn(boom, kBoom1Rest, kBoom1Rest);
    animator.AddState("Raise", kBoom1Seconds).clip.Turn(boom, kBoom1Rest, kBoom1Up);
    animator.AddState("Up").clip.Turn(boom, kBoom1Up, kBoom1Up);
    animator.AddState("Lower", kBoom1Seconds).clip.Turn(boom, kBoom1Up, kBoom1Rest);
    animator.State("Down").To("Raise").If("Prepare");
    animator.State("Raise").To("Up").AtEnd();
    animator.State("Up").To("Lower").If("Prepare", false);
    animator.State("Lower").To("Down").AtEnd();
}

/// The outriggers slide out and their jacks go down to the ground while "Prepare" is set, and all of it comes back in
/// when it is cleared: the beams first out, the jacks first up.
void AnimateOutriggers(Animator& animator, Object& shape) {
    struct Leg {
        Ref<Transform> beam, jack;
        Vec3 in, out, up, down;
    };
    std::vector<Leg> legs;
    for (const std::string_view name : model::kOutriggers) {
        Leg& leg = legs.emplace_back();
        leg.beam = shape.FindDescendant(name)->transform();
        leg.jack = leg.beam->object().Find(model::kJack)->transform();
        leg.in = leg.beam->localPosition();
        leg.out = leg.in + leg.beam->localRotation() * Vec3{model::kOutriggerReach, 0, 0};
        leg.up = leg.jack->localPosition();
        leg.down = leg.up - Vec3{0, model::JackDrop() + kJackLift, 0};
        // Its foot is solid, so that the set jacks stand on the ground and lift the truck.
        const float sole = leg.jack->object().Get<MeshRenderer>()->mesh->bounds().min().y;
        leg.jack->object()
            .Child("Foot")
            .OnLayer(layers::kVehicle)
            .Add<BoxCollider>(kPad, Vec3{0, sole + kPad.y / 2, 0});
    }
    Clip& stowed = animator.AddState("Stowed").clip;
    for (const Leg& leg : legs) stowed.Move(leg.beam, leg.in, leg.in).Move(leg.jack, leg.up, leg.up);
    Clip& setting = animator.AddState("SetOutriggers", kOutriggerSeconds).clip;
    for (const Leg& leg : legs)
        setting.Move(leg.beam, leg.in, leg.out, {0, 0.6f}).Move(leg.jack, leg.up, leg.down, {0.6f, 1});
    Clip& set = animator.AddState("OutriggersSet").clip;
    for (const Leg& leg : legs) set.Move(leg.beam, leg.out, leg.out).Move(leg.jack, leg.down, leg.down);
    Clip& stowing = animator.AddState("StowOutriggers", kOutriggerSeconds).clip;
    for (const Leg& leg : legs)
        stowing.Move(leg.jack, leg.down, leg.up, {0, 0.4f}).Move(leg.beam, leg.out, leg.in, {0.4f, 1});
    animator.State("Stowed").To("SetOutriggers").If("Prepare");
    animator.State("SetOutriggers").To("OutriggersSet").AtEnd();
    animator.State("OutriggersSet").To("StowOutriggers").If("Prepare", false);
    animator.State("StowOutriggers").To("Stowed").AtEnd();
}

/// The end hose hangs from the tip of boom 5 on a ball joint. It rides stiffly until the pump lets it swing, and it
/// weighs at its middle.
void HangHose(CementPomp& pump) {
    Object& end = pump.boom6->object();
    auto& body = end.Add<Rigidbody>(kHoseMass);
    body.SetKinematic(true);
    // The concrete in it and the air soon still a swing.
    body.angularDrag = kHoseDamping;
    body.SetCenterOfMass(end.Find(model::kHose)->transform().localRotation() * Vec3{0, -model::kHoseLength / 2, 0});
    pump.boom6RB = body;
    // The ball sits on boom 5, which moves within the tower's body: the joint's frame follows the section, so the hose
    // hangs from its tip wherever the boom has taken it, and not from where the tip was when the joint woke.
    auto& ball = end.parent()->Add<ConfigurableJoint>();
    ball.anchor = end.transform().localPosition();
    ball.SetLinearMotion(JointMotion::Locked);
    ball.SetConnectedBody(body);
}

/// Each later section unfolds as its figure goes from 0 to 1.
void AnimateSections(Animator& animator, Object& shape) {
    for (const std::string_view name : model::kBooms) {
        const int layer = animator.AddLayer(std::string(name));
        AnimatorState& state = animator.AddState(std::string(name), 1, layer);
        state.timeParameter = std::string(name);
        state.clip.Turn(shape.FindDescendant(name)->transform(), kFolded, kStraight);
    }
}

} // namespace

void BuildConcretePumpVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildConcretePump(shape);
    auto& pump = root.Add<CementPomp>();
    WheeledFrame frame = TruckFrame("concrete_pump", model::Shape());
    MakeWheeledVehicle(root, pump, frame);
    pump.type = Vehicle::VehicleType::CementPomp;
    pump.workingSpeed = 0;
    pump.chassisSpeed = 20;
    pump.downingSpeed = 0.2f;
    pump.CupSpeedbase = 45;

    // The tower turns on a hinge over the frame, carrying the boom; it rides stiffly on the truck until work begins.
    Object& tower = *shape.FindDescendant(model::kTower);
    pump.tower = tower.transform();
    tower.Add<Rigidbody>(kTowerMass).SetKinematic(true);
    auto& turret = tower.Add<HingeJoint>();
    turret.axis = kUp;
    turret.useSpring = true;
    turret.SetConnectedBody(root.Get<Rigidbody>());
    pump.turret = turret;
    pump.boom1 = shape.FindDescendant(model::kBoom1)->transform();
    pump.boom6 = shape.FindDescendant(model::kHoseEnd)->transform();
    HangHose(pump);
    Object& mount = *shape.FindDescendant("BoomMount");
    auto& raising = mount.Add<Animator>();
    AnimateBoom1(raising, pump.boom1);
    pump.animatorBoom1 = raising;
    auto& outriggers = shape.FindDescendant(model::kOutriggers[0])->parent()->Add<Animator>();
    AnimateOutriggers(outriggers, shape);
    pump.animator = outriggers;
    auto& sections = shape.Add<Animator>();
    AnimateSections(sections, shape);
    pump.animatorBoom2 = pump.animatorBoom3 = pump.animatorBoom4 = pump.animatorBoom5 = {sections};

    // The hopper's grate swings up on its hinge while the pump works, and down again for the road.
    Object& grate = *shape.FindDescendant(model::kGrate);
    grate.Add<Rigidbody>(kGrateMass);
    auto& hinge = grate.Add<HingeJoint>();
    hinge.axis = kRight;
    hinge.useSpring = true;
    hinge.SetConnectedBody(root.Get<Rigidbody>());
    pump.cup = hinge;

    // The hopper's trigger sees a mixer's chute; the mixer's pour point then hangs from the end of the hose.
    Object& hopper = shape.FindDescendant(model::kHopper)->Child("Trigger").OnLayer(layers::kIgnoreRaycast);
    auto& trigger = hopper.Add<BoxCollider>(Vec3{1.6f, 1.4f, 1.4f}, Vec3{0, 0.3f, 0});
    trigger.SetTrigger(true);
    trigger.SetEnabled(false);
    pump.cupTrigger = trigger;
    auto& activator = hopper.Add<CementPompActivator>();
    activator.targetToDir = shape.FindDescendant(model::kPourMount);
}

void RegisterConcretePump() {
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder) + "ConcretePump",
                           WithTrafficOutline(BuildConcretePumpVehicle));
    Resources::AddTemplate(std::string(VehicleObject::kModelFolder) + "ConcretePump", model::BuildConcretePump);
}

} // namespace bw::fleet
