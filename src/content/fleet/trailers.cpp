// The semi-trailers as vehicles: free-rolling wheels under the rear, a front that a joint holds in place while it
// stands and on the tractor's fifth wheel once coupled, and the connector at the kingpin that couples it.
#include "content/fleet/trailers.h"

#include "content/fleet/cargo_bed.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/trailers/trailers.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trailers/trailer.h"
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

/// The front hangs on a joint at the kingpin: fixed in the world while it stands, on the tractor once coupled.
TrailerConector& Couple(Object& root, Trailer& trailer, Vec3 kingpin, bool flatbed) {
    auto& joint = root.Add<ConfigurableJoint>();
    joint.anchor = kingpin + kModelOffset;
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
    TrailerConector& connector = Couple(root, trailer, model::kFlatbedKingpin, true);
    // Its load rides with the tractor that pulls it, which the connector names.
    CargoContainer& bed = MakeCargoBed(root, nullptr,
                                       Bounds::FromMinMax({-kHalfWidth + 0.05f, top, rear + 0.05f},
                                                          {kHalfWidth - 0.05f, top + 1, front - 0.12f}));
    trailer.cargoContainer = bed;
    connector.cargoContainer = bed;
}

} // namespace bw::fleet
