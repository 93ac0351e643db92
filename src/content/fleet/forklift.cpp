#include "content/models/forklift/forklift.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/machines/forklift/fork_trigger.h"
#include "game/machines/forklift/forklift.h"
#include "game/vehicles/cameras/camera_point.h"

namespace bw::fleet {
namespace {

namespace model = models::forklift;

// Degrees of the mast: back to cradle a load, forward to let it go. Held below the snap angle, a centred load rides.
constexpr float kTiltBack = -8, kTiltForward = 6, kSnapAngle = 3;
constexpr Vec3 kForkBlade{0.1f, model::kForkHeight, model::kForkLength};
/// Where a load sits on the forks: as wide as a pallet, and up to the back rest's top.
constexpr Vec3 kLoadSpace{0.9f, 0.5f, model::kForkLength};
/// Under the forks, which must be clear to lower them: thin, so that the forks come down low enough for a pallet's
/// pocket.
constexpr Vec3 kClearance{0.9f, 0.03f, model::kForkLength};

constexpr Bounds kHull = Bounds::FromMinMax({-0.6f, 0.36f, -1.35f}, {0.6f, 0.82f, 0.85f});
constexpr Bounds kCounterweight = Bounds::FromMinMax({-0.62f, 0.82f, -1.35f}, {0.62f, 1.08f, -0.8f});
constexpr Bounds kGuardRoof = Bounds::FromMinMax({-0.6f, 2.1f, -0.8f}, {0.6f, 2.2f, 0.66f});
constexpr Vec3 kDriverEyes = model::kSeat + Vec3{0, 0.76f, 0.1f};

void AddForks(Forklift& forklift, Object& carriage) {
    const float middle = 0.12f + model::kForkLength / 2;
    auto& trigger =
        carriage.Child("ForkTrigger").At({0, model::kForkHeight + kLoadSpace.y / 2, middle}).Add<ForkTrigger>();
    trigger.object().Add<BoxCollider>(kLoadSpace).SetTrigger(true);
    trigger.parentForklift = forklift;
    trigger.defaultColliderLayer = trigger.transportColliderLayer = layers::kVehicle;
    trigger.mSnapAngle = kSnapAngle;
    trigger.newColliderParent = carriage.Child("LoadColliders").transform();
    trigger.productsParent = carriage.Child("Load").transform();
    for (const float side : {-1.0f, 1.0f}) {
        Object& blade = carriage.Child(side < 0 ? "ForkLeft" : "ForkRight")
                            .At({side * model::kForkSpread / 2, model::kForkHeight / 2, middle});
        trigger.forkColliders.push_back(blade.Add<BoxCollider>(kForkBlade));
    }
    forklift.forkTrigger = trigger;
    Object& clearance = carriage.Child("Clearance").At({0, -kClearance.y / 2, middle});
    clearance.transform().SetLocalScale(kClearance); // its scale is the box that is looked into
    forklift.checkBoxTransform = clearance.transform();
}

/// A view from the carriage along the forks, which rises with them, for finding a pallet's openings. The forks lock
/// it while they carry a load, which would fill it.
void AddForkView(Forklift& forklift, Object& carriage) {
    auto& view = carriage.Child("ForkCamera").At({0, 0.75f, 0.05f}).Turned({22, 0, 0}).Add<CameraPoint>();
    view.isMovable = view.cameraInLocalSpace = view.followRotation = true;
    forklift.toolCamIndex = Count(forklift.cameraPoints);
    forklift.cameraPoints.push_back(view);
}

} // namespace

WheeledFrame ForkliftFrame() {
    WheeledFrame frame{.tuning = "forklift",
                       .body = kHull,
                       .solids = {kCounterweight, kGuardRoof},
                       .solidParts = {std::string(model::kMast)},
                       .driverEyes = kDriverEyes,
                       .headlamp = {0.48f, 2.03f, 0.66f},
                       .headlampSize = {0.12f, 0.1f},
                       .tailLamps = {0.44f, 0.92f, -1.35f}};
    for (std::size_t i = 0; i < model::kWheels.size(); ++i) {
        // A forklift drives on its front wheels, under the load, and steers with the rear ones.
        const bool front = i < 2, left = i % 2 == 0;
        const Vec3 hub = front ? model::kFrontHub : model::kRearHub;
        frame.wheels.push_back({.mesh = std::string(model::kWheels[i]),
                                .hub = left ? hub.WithX(-hub.x) : hub,
                                .radius = front ? model::kFrontWheelRadius : model::kRearWheelRadius,
                                .steer = !front,
                                .drive = front});
    }
    return frame;
}

void BuildForkliftVehicle(Object& root) {
    Object& model = ModelOf(root);
    model::BuildForklift(model);
    auto& forklift = root.Add<Forklift>();
    Object& mast = *model.FindDescendant(model::kMast);
    Object& carriage = *model.FindDescendant(model::kCarriage);
    forklift.rotatingArm = mast.transform();
    forklift.fork = carriage.transform();
    // The carriage hangs from the mast's pivot: at rest its forks lie on the ground.
    forklift.forkMinHeight = carriage.transform().localPosition().y;
    forklift.forkMaxHeight = forklift.forkMinHeight + model::kLiftHeight;
    forklift.lowerLimit = kTiltBack;
    forklift.upperLimit = kTiltForward;
    AddForks(forklift, carriage);
    AddForkView(forklift, carriage);
    MakeWheeledVehicle(root, forklift, ForkliftFrame());
}

} // namespace bw::fleet
