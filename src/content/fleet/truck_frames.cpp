/*
 * Works out the measurements that a wheeled vehicle is assembled from: its wheels, hull, further
 * solid boxes, driver's eyes and lamps. TruckFrame derives them from a kit truck's shape, and the
 * flatbed, mobile crane, box truck and dump truck each start from its result and add what is solid
 * on their own bodies. Fixed boxes go into `solids`, while parts of the model go into `solidParts`
 * by name. The pickup instead takes its boxes from constants and its hubs from a model that must
 * already be built.
 */
#include "content/fleet/truck_frames.h"

#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/machine/cabs.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/pickup/pickup.h"
#include "engine/core/containers.h"

namespace bw::fleet {
namespace {

/// The hull starts this far above the hubs, clear of a tyre at the top of its travel, and ends on the frame's floor.
constexpr float kHullAboveHubs = 0.25f, kFloorDepth = 0.14f;
constexpr float kCabBackWall = 0.1f; ///< Behind the cab's shell.
constexpr float kHeadboardHeight = 1.5f, kHeadboardDepth = 0.12f;
constexpr float kBoxRoofDepth = 0.12f, kBoxFrontDepth = 0.1f;

// The pickup's, in metres from the ground under the middle of the car.
constexpr Bounds kPickupHull = Bounds::FromMinMax({-0.93f, 0.55f, -2.62f}, {0.93f, 0.76f, 2.66f});
// Starts at the hull's top, 0.76, so that the two boxes meet without a gap, and runs on to the
// hull's front at 2.66.
constexpr Bounds kPickupCab = Bounds::FromMinMax({-0.93f, 0.76f, -0.86f}, {0.93f, 1.8f, 2.66f});
constexpr Vec3 kPickupDriverEyes{-0.4f, 1.44f, 0.4f};
constexpr Vec2 kTruckHeadlampSize{0.36f, 0.16f}; ///< As the kit's cab draws them.
constexpr float kCraneHullTop = 4.5f;            ///< Over the boom on its rest.

} // namespace

WheeledFrame TruckFrame(std::string_view tuning, const models::TruckShape& truck, int steeringAxles) {
    WheeledFrame frame{.tuning = tuning};
    const int axles = Count(truck.axles);
    // Wheels go in axle by axle, left before right. With three axles and one steering, axle 0
    // steers, axle 2 drives and axle 1 does neither; a lone axle would do both.
    for (int axle = 0; axle < axles; ++axle) {
        const Vec3 hub = truck.hub(axle);
        // The shape gives the right-hand hub of an axle, and negating its x mirrors it: a hub at x
        // = 1 puts the left wheel at -1.
        for (const bool left : {true, false})
            frame.wheels.push_back({.mesh = models::TruckWheelName(axle, left),
                                    .hub = left ? hub.WithX(-hub.x) : hub,
                                    .radius = truck.wheelRadius,
                                    .steer = axle < steeringAxles,
                                    .drive = axle == axles - 1});
    }
    // A wheel radius of 0.5 starts the hull at 0.75.
    const float bottom = truck.wheelRadius + kHullAboveHubs, half = truck.width / 2;
    frame.body = Bounds::FromMinMax({-half, bottom, truck.rear}, {half, truck.deck() + kFloorDepth, truck.front});
    // The cab's box stands on the deck, which lies `kFloorDepth` below the hull's top, so the two
    // overlap by 0.14. With the front at 4 and a cab 2 long, it reaches back to 1.9.
    frame.solids.push_back(Bounds::FromMinMax({-half, truck.deck(), truck.front - truck.cabLength - kCabBackWall},
                                              {half, truck.cabHeight, truck.front}));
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
                       .solids = {kPickupCab},
                       .driverEyes = kPickupDriverEyes,
                       .headlamp = pickup::kRightHeadlamp,
                       .headlampSize = pickup::kHeadlampSize,
                       .tailLamps = pickup::kRightTailLamps};
    // The front pair steers and the rear pair drives.
    for (std::size_t i = 0; i < pickup::kWheels.size(); ++i) {
        // The lookup is dereferenced unchecked, so the model must hold a descendant of each of
        // these names. The position read is relative to the wheel's parent.
        const std::string name(pickup::kWheels[i]);
        // Depends on the order of `kWheels`: its first two names must be the front pair.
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
    namespace flatbed = models::flatbed;
    WheeledFrame frame = TruckFrame("flatbed_truck", flatbed::Shape());
    const models::LoadSpace bed = flatbed::LoadBed();
    // The headboard rises 1.5 from the bed's floor and stands just ahead of the bed, from its
    // front edge 0.12 forwards, so it takes no room from the load.
    frame.solids.push_back(Bounds::FromMinMax(
        {bed.low.x, bed.low.y, bed.high.z}, {bed.high.x, bed.low.y + kHeadboardHeight, bed.high.z + kHeadboardDepth}));
    frame.solidParts = {std::string(flatbed::kLeftPanel), std::string(flatbed::kRightPanel),
                        std::string(flatbed::kBackPanel)};
    return frame;
}

WheeledFrame MobileCraneFrame() {
    namespace crane = models::crane;
    WheeledFrame frame = TruckFrame("mobile_crane", crane::Shape());
    frame.solidParts = {std::string(crane::kUpper), std::string(crane::kBoom)};
    return frame;
}

WheeledFrame BoxTruckFrame() {
    namespace boxtruck = models::boxtruck;
    WheeledFrame frame = TruckFrame("box_truck", boxtruck::Shape());
    // The roof and the front wall stay; the doors swing with their walls.
    const models::LoadSpace space = boxtruck::Space();
    // The roof lies on top of the load space and runs 0.1 past its front, which also covers the
    // top of the front wall.
    frame.solids.push_back(
        Bounds::FromMinMax(space.low.WithY(space.high.y), space.high + Vec3{0, kBoxRoofDepth, kBoxFrontDepth}));
    // The front wall fills the height from floor to roof, outside the load space, and meets the
    // roof's underside at `space.high.y`.
    frame.solids.push_back(Bounds::FromMinMax(space.low.WithZ(space.high.z), space.high + Vec3{0, 0, kBoxFrontDepth}));
    frame.solidParts = {std::string(boxtruck::kLeftDoor), std::string(boxtruck::kRightDoor),
                        std::string(boxtruck::kBackDoor)};
    return frame;
}

WheeledFrame DumpTruckFrame() {
    namespace dumptruck = models::dumptruck;
    // Both rear axles carry the load; the kit drives the last.
    WheeledFrame frame = TruckFrame("dump_truck", dumptruck::Shape());
    frame.solidParts = {std::string(dumptruck::kTipper), std::string(dumptruck::kTailgate)};
    return frame;
}

} // namespace bw::fleet
