// The company's base by input: a truck parked head first in a bay among the whole fleet leaves the base by the lane
// between the rows without touching any machine parked there, and the concrete mixer, leaving its bay for the plant,
// touches none of them either; and the game parks every machine in the middle of its bay.

#include "content/town/layout.h"
#include "content/town/places.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/concrete_supply.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/session/game_controller.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/format.h>

#include <map>

namespace bw::driver {
namespace {

/// Where each machine in the base but `moved` stands, and which way it faces.
using Poses = std::map<const Vehicle*, std::pair<Vec3, Vec3>>;

Poses ParkedBesides(const Vehicle& moved) {
    Poses parked;
    for (const Ref<Vehicle>& vehicle : Session().ownedVehicles)
        if (vehicle && vehicle.get() != &moved && Base().Contains(vehicle->transform().position()))
            parked[vehicle.get()] = {vehicle->transform().position(), vehicle->transform().forward()};
    return parked;
}

void ExpectStillParked(const Poses& parked) {
    for (const auto& [vehicle, pose] : parked) {
        EXPECT_LT(Distance(vehicle->transform().position(), pose.first), 0.3f)
            << vehicle->object().name << " stays where it was parked";
        EXPECT_GT(Dot(vehicle->transform().forward(), pose.second), 0.998f) << vehicle->object().name << " stays straight";
    }
}

/// The parking bay whose middle lies at that point of the base, if any.
const Transform* BayAt(Vec3 local) {
    const Ref<MainBase> yard = FindFirst<MainBase>();
    if (!yard || !yard->vsp) return nullptr;
    for (const Ref<Transform>& spot : yard->vsp->vehiclesSpawnPoints)
        if (spot && FlatDistance(spot->position(), Base().ToWorld(local)) < 1) return spot.get();
    return nullptr;
}

class BasePlayTest : public PlayTest {
protected:
    /// Puts `machine` at that point of the base, turned by `turned` degrees from the way the base faces.
    void Put(std::string_view machine, Vec3 local, float turned) {
        const town::Place& base = Base();
        const Vec3 at = base.ToWorld(local);
        Do(fmt::format("drive {}\nplace {} {} {}\nwait 2", machine, at.x, at.z, base.yaw + turned));
    }

    /// Parks the mobile crane in the last bay of the front row by the operator's hands, and checks that it stands square
    /// in the bay's middle.
    void ParkTheCraneInTheLastBay(Operator& op, Vehicle& crane, std::string_view shot) {
        const Transform* bay = BayAt({kLastBay, 0, kRow});
        ASSERT_TRUE(bay) << "the last bay of the front row";
        ParkInBay(op, crane, *bay);
        Shot(shot);
        EXPECT_LT(FlatDistance(crane.transform().position(), bay->position()), 1.0f) << "in the bay's middle";
        EXPECT_GT(std::abs(Dot(crane.transform().forward(), bay->forward())), 0.996f) << "square in its bay";
    }

    // Metres, in the base, as the bays are painted: the front row's middle line, and the middles of its last two bays.
    static constexpr float kRow = 14, kLastButOneBay = 32.5f, kLastBay = 37.5f;
};

TEST_F(BasePlayTest, ATruckParkedHeadFirstAmongTheFleetLeavesTheBaseTouchingNothing) {
    // Every bay of the back row is taken. The articulated dumper goes to a free bay of the front row, and the flatbed
    // into the dumper's bay in the middle of the back row, head first, as a driver who came home left it: the lane
    // between the rows is narrower than the truck turns.
    const town::Place& base = Base();
    Do("company Hauliers\nwait 2\ngrant exp 100000\ngrant fleet\nwait 1");
    Put("ArticulatedDumper", {32.5f, 0, 14}, 0);
    Put("FlatbedTruck", {2.5f, 0, -16}, 180);
    Vehicle& truck = VehicleNamed("FlatbedTruck");
    const Poses parked = ParkedBesides(truck);
    ASSERT_GT(parked.size(), 12u) << "the fleet stands in the base";

    Operator op(game, 900);
    DriveAlongRoadsTo(op, truck, base.ToWorld({0, 0, base.size.y / 2 + 8}));
    Shot("base-truck-out");
    EXPECT_FALSE(base.Contains(truck.transform().position())) << "the truck is out of the base";
    ExpectStillParked(parked);
}

TEST_F(BasePlayTest, TheGameParksEveryMachineOfTheFleetWithinItsBay) {
    // Each machine, as the game delivers it, stands in the bay that it was given, along it, its middle within the bay:
    // a trailer, parked by its kingpin at its front, stood half its length out of its bay into the lane between the
    // rows, where the others come and go.
    Do("company Fleet\nwait 2\ngrant exp 100000\ngrant fleet\nwait 2");
    const Ref<MainBase> base = FindFirst<MainBase>();
    ASSERT_TRUE(base && base->vsp);
    int parked = 0;
    for (const Ref<Vehicle>& vehicle : Session().ownedVehicles) {
        if (!vehicle || !Base().Contains(vehicle->transform().position())) continue;
        ++parked;
        const Bounds& box = vehicle->collisionCheckBounds;
        const Vec3 middle = vehicle->transform().TransformPoint({box.center.x, 0, box.center.z});
        const Transform* bay = nullptr;
        for (const Ref<Transform>& spot : base->vsp->vehiclesSpawnPoints)
            if (!bay || FlatDistance(spot->position(), middle) < FlatDistance(bay->position(), middle))
                bay = spot.get();
        // Its box's ends within the bay's, or as far over each as it is longer than the bay; a little off once it
        // has settled on its wheels.
        constexpr float kSettled = 0.3f; // Metres.
        const float reach = std::max(town::kParkingBaySize.y / 2, box.extents.z) + kSettled;
        for (const float end : {box.center.z - box.extents.z, box.center.z + box.extents.z}) {
            const Vec3 at = vehicle->transform().TransformPoint({box.center.x, 0, end});
            EXPECT_LT(FlatDistance(at, bay->position()), reach) << vehicle->object().name << " stands out of its bay";
        }
        const Vec3 along = Inverse(bay->rotation()) * vehicle->transform().forward();
        EXPECT_GT(std::abs(along.z), 0.998f) << vehicle->object().name << " stands along its bay";
    }
    EXPECT_GT(parked, 12) << "the fleet stands in the base";
}

TEST_F(BasePlayTest, TheConcreteMixerParkedAmongTheFleetLeavesForThePlantTouchingNothing) {
    const town::Place& base = Base();
    Do("company Builders\nwait 2\ngrant exp 100000\ngrant fleet\nwait 1\ndrive ConcreteMixer\nwait 1");
    Vehicle& mixer = VehicleNamed("ConcreteMixer");
    ASSERT_TRUE(base.Contains(mixer.transform().position())) << "the mixer is parked in the base";
    const Poses parked = ParkedBesides(mixer);

    Operator op(game, 600);
    LeaveThroughGate(op, mixer);
    Shot("base-mixer-out");
    EXPECT_GT(base.ToLocal(mixer.transform().position()).z, base.size.y / 2) << "the mixer is out through the gate";
    ExpectStillParked(parked);
}

TEST_F(BasePlayTest, TheMobileCraneParksSquareInTheLastBayAndTheMixerBesideItBacksOutAndLeaves) {
    // The front row, by the gate: the packed tower crane in its bay, the mixer come home head first into the bay beside
    // it, and the mobile crane, driven home, into the last bay, by the fence. There it leaves no room to come round
    // into the bay from the lane: parked askew, its end stood over the mixer's bay, and the mixer found no way out.
    const town::Place& base = Base();
    Do("company Builders\nwait 2\ngrant exp 100000\ngrant fleet\ngrant vehicle MobileCrane\nwait 1");
    // The mixer waits out of the way, by the fence on the gate's far side, while the crane parks.
    Put("ConcreteMixer", {-25, 0, 32}, 90);
    Put("MobileCrane", {0, 0, base.size.y / 2 - 6}, 180);
    Vehicle& crane = Operator::VehicleOfCategory("Mobile Crane");

    Operator op(game, 900);
    ParkTheCraneInTheLastBay(op, crane, "base-crane-parked");
    if (HasFatalFailure()) return;

    // Home after it, head first into the bay beside it, as the mixer comes home from a site.
    Put("ConcreteMixer", {kLastButOneBay, 0, kRow}, 0);
    Vehicle& mixer = VehicleNamed("ConcreteMixer");
    const Poses parked = ParkedBesides(mixer);
    LeaveThroughGate(op, mixer);
    Shot("base-mixer-out-beside-the-crane");
    EXPECT_GT(base.ToLocal(mixer.transform().position()).z, base.size.y / 2) << "the mixer is out through the gate";
    ExpectStillParked(parked);
}

TEST_F(BasePlayTest, TheMobileCraneLeftAskewInTheLastBayBesideTheMixerLeavesForASiteTouchingNothing) {
    // As a job's clean-up and the slab after it leave them: the crane, come home to the last bay by the fence and
    // backed in, was knocked askew there as the mixer, come home after it, straightened in the bay beside it. The
    // straight way from the crane's bay to the gate runs across the mixer's bay and the rest of the row.
    Do("company Builders\nwait 2\ngrant exp 100000\ngrant fleet\ngrant vehicle MobileCrane\nwait 1");
    Put("MobileCrane", {kLastBay + 0.9f, 0, kRow + 2.1f}, 162);
    Put("ConcreteMixer", {kLastButOneBay, 0, kRow - 0.7f}, -3.6f);
    Vehicle& crane = Operator::VehicleOfCategory("Mobile Crane");
    const Poses parked = ParkedBesides(crane);
    Shot("base-crane-askew-for-a-job");

    const Ref<OnMapArea> lot = SiteNamed("Lot1");
    ASSERT_TRUE(lot);
    const Vec3 gate = lot->transform().TransformPoint({0, 0, lot->fieldBounds - 4});
    Operator op(game, 1200);
    op.SwitchTo(crane);
    DriveCarrierToSite(op, crane, *lot, gate);
    Shot("base-crane-at-the-lot");
    EXPECT_LT(FlatDistance(crane.transform().position(), gate), 3.0f) << "the crane is at the lot's gate";
    ExpectStillParked(parked);
}

TEST_F(BasePlayTest, TheMobileCraneLinesUpWithTheLastBayBesideATruckLeftAskewAndComesInAlongItsMiddleLine) {
    // The flatbed, come home head first into the bay beside the last one, stands turned in it and out towards the lane,
    // its tail over the bay's line; the mobile crane comes in through the gate turned as it comes off the road. No way
    // that turns into the last bay keeps clear of both the fence and the flatbed's tail.
    const town::Place& base = Base();
    Do("company Builders\nwait 2\ngrant exp 100000\ngrant fleet\nwait 1");
    Put("FlatbedTruck", {kLastButOneBay, 0, kRow - 1.1f}, -11);
    Put("MobileCrane", {0, 0, base.size.y / 2 - 5.5f}, 198);
    Vehicle& crane = Operator::VehicleOfCategory("Mobile Crane");
    const Poses parked = ParkedBesides(crane);

    Operator op(game, 900);
    ParkTheCraneInTheLastBay(op, crane, "base-crane-lined-up-and-parked");
    ExpectStillParked(parked);
}

} // namespace
} // namespace bw::driver
