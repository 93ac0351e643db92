#include "content/fleet/truck_frames.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/core/containers.h"

namespace bw::fleet {
namespace {

/// The hull starts this far above the frame's underside, clear of a tyre at the top of its travel.
constexpr float kHullAboveHubs = 0.25f;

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
    return frame;
}

} // namespace bw::fleet
