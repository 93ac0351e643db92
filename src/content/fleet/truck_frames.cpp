#include "content/fleet/truck_frames.h"

#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/machine/cabs.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/pickup/pickup.h"
#include "engine/core/containers.h"

namespace bw::fleet {
namespace {

/// The hull starts this far above the frame's underside, clear of a tyre at the top of its travel.
constexpr float kHullAboveHubs = 0.25f;

// The pickup's, in metres from the ground under the middle of the car.
constexpr Bounds kPickupHull = Bounds::FromMinMax({-0.93f, 0.55f, -2.62f}, {0.93f, 1.8f, 2.66f});
constexpr Vec3 kPickupDriverEyes{-0.4f, 1.44f, 0.4f};
constexpr Vec2 kTruckHeadlampSize{0.36f, 0.16f}; ///< As the kit's cab draws them.
constexpr float kCraneHullTop = 4.5f;            ///< Over the boom on its rest.

} // namespace

WheeledFrame TruckFrame(std::string_view tuning, const models::TruckShape& truck, float top, int steeringAxles) {
    WheeledFrame frame{.tuning = tuning};
    const int axles = Count(truck.axles);
    for (int axle = 0; axle < axles; ++axle) {
        const Vec3 hub = truck.hub(axle);
        for (const bool left : {true, false})
            frame.wheels.push_back({.mesh = models::TruckWheelName(axle, left),
                                    .hub = left ? hub.WithX(-hub.x) : hub,
                                    .radius = truck.wheelRadius,
                                    .steer = axle < steeringAxles,
                                    .drive = axle == axles - 1});
    }
    const float bottom = truck.wheelRadius + kHullAboveHubs;
    frame.body = Bounds::FromMinMax({-truck.width / 2, bottom, truck.rear}, {truck.width / 2, top, truck.front});
    frame.driverEyes = truck.driverSeat() + models::kDriverEyes;
    frame.headlamp = truck.headlamp();
    frame.headlampSize = kTruckHeadlampSize;
    frame.tailLamps = truck.tailLamps();
    return frame;
}

WheeledFrame PickupFrame(Object& model) {
    namespace pickup = models::pickup;
    WheeledFrame frame{.tuning = "pickup",
                       .body = kPickupHull,
                       .driverEyes = kPickupDriverEyes,
                       .headlamp = pickup::kRightHeadlamp,
                       .headlampSize = pickup::kHeadlampSize,
                       .tailLamps = pickup::kRightTailLamps};
    // The front pair steers and the rear pair drives.
    for (std::size_t i = 0; i < pickup::kWheels.size(); ++i) {
        const std::string name(pickup::kWheels[i]);
        const bool front = i < 2;
        frame.wheels.push_back({.mesh = name,
                                .hub = model.FindDescendant(name)->transform().localPosition(),
                                .radius = pickup::kWheelRadius,
                                .steer = front,
                                .drive = !front});
    }
    return frame;
}

WheeledFrame FlatbedTruckFrame() {
    const models::TruckShape truck = models::flatbed::Shape();
    return TruckFrame("flatbed_truck", truck, truck.cabHeight);
}

WheeledFrame MobileCraneFrame() { return TruckFrame("mobile_crane", models::crane::Shape(), kCraneHullTop); }

WheeledFrame BoxTruckFrame() {
    const models::TruckShape truck = models::boxtruck::Shape();
    return TruckFrame("box_truck", truck, truck.cabHeight);
}

} // namespace bw::fleet
