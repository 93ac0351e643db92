// The semi-trailers as vehicles: free-rolling wheels under the rear, a front that a joint holds in place while it
// stands and on the tractor's fifth wheel once coupled, and the connector at the kingpin that couples it.
#include "content/fleet/trailers.h"

#include "content/fleet/cargo_bed.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/trailers/trailers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw::fleet {
namespace {

namespace model = models::trailers;

constexpr float kHalfWidth = 1.25f;
constexpr float kPinReach = 0.15f; ///< Metres about the kingpin within which the fifth wheel's slot couples it.
/// Degrees that the trailer may pitch over a crest, and roll, on the fifth wheel; it yaws freely about the kingpin.
constexpr Vec3 kKingpinLimits{15, 0, 5};

/// The wheels' places, as the model put them.
std::vector<WheelSpot> Wheels(Object& shape, int axles) {
    std::vector<WheelSpot> wheels;
    for (int axle = 0; axle < axles; ++axle)
        for (const bool left : {true, false}) {
            const std::string name = models::TruckWheelName(axle, left);
            wheels.push_back({.mesh = name,
                              .hub = shape.FindDescendant(name)->transform().localPosition(),
                              .radius = model::kWheelRadius});
        }
    return wheels;
}

/// The tractor holds a lowbed's joint this much higher over its fifth wheel than a flatbed's.
constexpr float kLowbedJointRise = 0.25f;

/// The front hangs on a joint at the kingpin: fixed in the world while it stands, on the tractor once coupled.
/// `jointRise` puts the joint that far over the kingpin's foot, where the tractor holds it, so that the foot rests on
/// the fifth wheel's plate.
TrailerConector& Couple(Object& root, Trailer& trailer, Vec3 kingpin, bool flatbed, float jointRise) {
    auto& joint = root.Add<ConfigurableJoint>();
    joint.anchor = kingpin + kModelOffset + kUp * jointRise;
    joint.SetLinearMotion(JointMotion::Locked);
    joint.angularXMotion = JointMotion::Limited;
    joint.angularZMotion = JointMotion::Limited;
    joint.angularLimits = kKingpinLimits;

    Object& pin = root.Child("Kingpin").At(kingpin + kModelOffset).OnLayer(layers::kIgnoreRaycast);
    pin.Add<SphereCollider>(kPinReach).SetTrigger(true);
    auto& connector = pin.Add<TrailerConector>();
    connector.flatbed = flatbed;
    connector.jointOfTrailer = joint;
    trailer.joint = joint;
    trailer.connector = connector;
    trailer.productMask = LayerMask{layers::kGround, layers::kBuilding};
    // Towed, it is not driven: its wheels roll free, and only its own brakes would hold it.
    if (const Ref<VehicleController> controller = root.Get<VehicleController>())
        for (Wheel& wheel : controller->wheels) wheel.brake = wheel.handbrake = false;
    // Uncoupled, it stands where it was left.
    root.Get<Rigidbody>()->SetKinematic(true);
    return connector;
}

// The lowbed's deck, in the model's space: a well between the gooseneck and a short rear deck over the axles.
constexpr float kWellTop = 0.95f, kRearTop = 1.25f;
constexpr float kWellFront = -3.6f, kWellRear = -8.8f, kLowbedRear = -12.2f;
using model::kRampLength;
/// Degrees from folded upright to lying on the ground from the rear deck's edge. They fold back, away from the deck:
/// a turn about x by a negative angle tips the ramps' top towards -z.
float RampDown() { return -(90 + std::asin(kRearTop / kRampLength) / kDegToRad); }
constexpr float kRampSeconds = 3;

/// A solid box on the trailers' layer, which wheels and tracks stand on. It is a unit wide and scaled by its object
/// to its width, so that the ramp widener can widen it by a share.
BoxCollider& Widenable(Object& parent, std::string name, const Bounds& box) {
    Object& part = parent.Child(std::move(name)).At(box.center).OnLayer(layers::kTrailer);
    part.transform().SetLocalScale({box.size().x, 1, 1});
    return part.Add<BoxCollider>(box.size().WithX(1));
}

BoxCollider& Deck(Object& root, const Bounds& box) {
    return Widenable(root, "Deck", Bounds{box.center + kModelOffset, box.extents});
}

/// A slope from the rear deck's edge down to the well's floor, so that a machine backing out of the well climbs onto
/// the rear deck rather than butts its tracks against a step as high as a small one's rollers.
void AddWellStep(Object& root) {
    constexpr float kSlopeLength = 0.9f, kThickness = 0.1f, kRise = kRearTop - kWellTop;
    constexpr float kWidest = 2 * kHalfWidth * 1.3f; // As the decks are while an excavator is near.
    const Quat tilt = Quat::Euler(std::atan(kRise / kSlopeLength) / kDegToRad, 0, 0); // Down towards the front.
    const Vec3 topMiddle{0, kWellTop + kRise / 2, kWellRear + kSlopeLength / 2};
    Object& step = root.Child("WellStep").At(topMiddle - tilt * kUp * (kThickness / 2) + kModelOffset);
    step.OnLayer(layers::kTrailer).transform().SetLocalRotation(tilt);
    step.Add<BoxCollider>(Vec3{kWidest, kThickness, std::hypot(kSlopeLength, kRise)});
}

/// The ramps fold down while the bool "Prepare" holds and up by the state "Prepare 1"; a machine climbs their
/// collider, one across both, which the connector enables only while they lie down.
BoxCollider& AddRamps(Object& shape, TrailerConector& connector) {
    Object& ramps = *shape.FindDescendant(model::kRamps);
    auto& animator = ramps.Add<Animator>();
    const Ref<Transform> hinge = ramps.transform();
    const Vec3 up = hinge->localEuler(), down = up + Vec3{RampDown(), 0, 0};
    animator.AddState("Up").clip.Turn(hinge, up, up);
    animator.AddState("Prepare", kRampSeconds).clip.Turn(hinge, up, down);
    animator.AddState("Down").clip.Turn(hinge, down, down);
    animator.AddState("Prepare 1", kRampSeconds).clip.Turn(hinge, down, up);
    animator.State("Up").To("Prepare").If("Prepare");
    animator.State("Prepare").To("Down").AtEnd();
    animator.State("Prepare 1").To("Up").AtEnd();
    connector.trialerRampAnimator = animator;
    // From the outer edge of one ramp to that of the other.
    BoxCollider& surface = Widenable(
        ramps, "RampSurface",
        Bounds{Vec3{0, kRampLength / 2, -0.06f}, Vec3{model::kRampOuterEdge, kRampLength / 2, 0.06f}});
    connector.rampColliders.push_back(surface);
    return surface;
}

/// Widens the ramp and both decks while an excavator is near, whose tracks overhang a trailer's width.
LowbedExcavatorTrigger& AddRampWidener(Object& root, BoxCollider& ramp, BoxCollider& well, BoxCollider& rear) {
    // From beyond the lowered ramps' foot to the front of the well, where a machine climbs on and off.
    const float back = kLowbedRear - kRampLength - 1.5f, length = kWellFront - back;
    Object& zone = root.Child("RampWidener").At(Vec3{0, kRearTop, back + length / 2} + kModelOffset);
    zone.OnLayer(layers::kIgnoreRaycast).Add<BoxCollider>(Vec3{2 * kHalfWidth + 2, 3, length}).SetTrigger(true);
    auto& widener = zone.Add<LowbedExcavatorTrigger>();
    widener.rampColl = ramp;
    widener.lowbedColl1 = well;
    widener.lowbedColl2 = rear;
    return widener;
}

/// Locks a machine whose pads rest in both check boxes of the well, and re-arms once they leave over the rear.
void AddLock(Object& root, TrailerConector& connector, LowbedExcavatorTrigger& widener) {
    const float middle = (kWellFront + kWellRear) / 2, length = kWellFront - kWellRear;
    Object& lockObject = root.Child("Lock").At(Vec3{0, kWellTop + 0.75f, middle} + kModelOffset);
    lockObject.OnLayer(layers::kIgnoreRaycast).Add<BoxCollider>(Vec3{2 * kHalfWidth, 1.5f, length}).SetTrigger(true);
    auto& lock = lockObject.Add<TrailerCheckBoxes>();
    lock.canBlock = true;
    lock.trigg = widener;
    lock.loadCastPoint = root.Child("DeckPoint").At(Vec3{0, kWellTop + 0.3f, middle} + kModelOffset).transform();
    lock.temporaryParent = root.Child("HeldColliders").transform();
    // One box for each half of the well: a machine in its middle has a pad in each, whatever its length. They reach
    // only a little above the deck, so that a machine coming down off the rear deck is locked once it rests on the
    // well's floor, and not while it is still above it.
    constexpr float kBoxBelow = 0.05f, kBoxAbove = 0.1f; // Metres about the deck's top.
    for (const float half : {-1.0f, 1.0f}) {
        Object& box = root.Child("CheckBox").At(
            Vec3{0, kWellTop + (kBoxAbove - kBoxBelow) / 2, middle + half * length / 4} + kModelOffset);
        box.OnLayer(layers::kIgnoreRaycast)
            .Add<BoxCollider>(Vec3{2 * kHalfWidth, kBoxAbove + kBoxBelow, length / 2})
            .SetTrigger(true);
        lock.box.push_back(box.Add<TrailerCheckBox>());
    }
    Object& out = root.Child("OutTrigger").At(Vec3{0, kRearTop + 0.3f, kLowbedRear - 1.5f} + kModelOffset);
    out.OnLayer(layers::kIgnoreRaycast).Add<BoxCollider>(Vec3{2 * kHalfWidth, 1, 2}).SetTrigger(true);
    auto& rearm = out.Add<TrailerOutTrigger>();
    rearm.checkBoxesScript = lock;
    rearm.exTrigg = widener;
    connector.checkBoxScript = lock;
}

} // namespace

void BuildFlatbedTrailerVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildFlatbedTrailer(shape);
    auto& trailer = root.Add<Trailer>();
    const float top = model::kFlatbedKingpin.y + 0.45f, front = 1.1f, rear = -12.6f;
    const WheeledFrame frame{
        .tuning = "flatbed_trailer",
        .wheels = Wheels(shape, int(std::size(model::kFlatbedAxles))),
        // The deck, above the kingpin's plate, so that the fifth wheel slides in under it.
        .body = Bounds::FromMinMax({-kHalfWidth, model::kFlatbedKingpin.y + 0.2f, rear}, {kHalfWidth, top, front}),
        .solids = {Bounds::FromMinMax({-kHalfWidth, top, front - 0.12f}, {kHalfWidth, top + 0.9f, front})},
        .driverEyes = {0, top + 2, front},
        .headlamp = {kHalfWidth - 0.3f, top - 0.6f, front},
        .headlampSize = {0.01f, 0.01f},
        .tailLamps = {kHalfWidth - 0.3f, top - 0.63f, rear}};
    MakeWheeledVehicle(root, trailer, frame);
    TrailerConector& connector = Couple(root, trailer, model::kFlatbedKingpin, true, 0);
    // Its load rides with the tractor that pulls it, which the connector names.
    CargoContainer& bed = MakeCargoBed(root, nullptr,
                                       Bounds::FromMinMax({-kHalfWidth + 0.05f, top, rear + 0.05f},
                                                          {kHalfWidth - 0.05f, top + 1, front - 0.12f}));
    trailer.cargoContainer = bed;
    connector.cargoContainer = bed;
}

void BuildLowbedTrailerVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildLowbedTrailer(shape);
    auto& trailer = root.Add<Trailer>();
    const float neckTop = model::kLowbedKingpin.y + 0.45f, front = 1.0f;
    const WheeledFrame frame{
        .tuning = "lowbed_trailer",
        .wheels = Wheels(shape, int(std::size(model::kLowbedAxles))),
        // The gooseneck over the tractor, clear of its fifth wheel.
        .body = Bounds::FromMinMax({-kHalfWidth, model::kLowbedKingpin.y + 0.2f, kWellFront + 1.0f},
                                   {kHalfWidth, neckTop, front}),
        .driverEyes = {0, neckTop + 2, front},
        .headlamp = {kHalfWidth - 0.3f, neckTop - 0.4f, front},
        .headlampSize = {0.01f, 0.01f},
        .tailLamps = {kHalfWidth - 0.3f, kRearTop - 0.43f, kLowbedRear}};
    MakeWheeledVehicle(root, trailer, frame);
    BoxCollider& well =
        Deck(root, Bounds::FromMinMax({-kHalfWidth, kWellTop - 0.35f, kWellRear}, {kHalfWidth, kWellTop, kWellFront}));
    BoxCollider& rear =
        Deck(root, Bounds::FromMinMax({-kHalfWidth, kRearTop - 0.35f, kLowbedRear}, {kHalfWidth, kRearTop, kWellRear}));
    AddWellStep(root);
    TrailerConector& connector = Couple(root, trailer, model::kLowbedKingpin, false, kLowbedJointRise);
    AddLock(root, connector, AddRampWidener(root, AddRamps(shape, connector), well, rear));
}

} // namespace bw::fleet
