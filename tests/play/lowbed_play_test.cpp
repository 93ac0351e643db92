// The tractor and the lowbed, played by input in the town: coupled at the base by backing under the kingpin, pulled out
// of the bay, the ramps lowered for the compact excavator to climb into the well and raised to lock it there, kept
// coupled and loaded over a restart, hauled round the corners to a lot with the machine still in place and backed a
// little; there the ramps come down, the machine backs off them into the lot and digs, and the lowbed is left standing.

#include "content/town/layout.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/lowbed_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "play/play_test.h"

namespace bw::driver {
namespace {

constexpr float kOutOfTheBay = 30; ///< Metres that the lowbed is pulled ahead, clear of the bays behind it.
constexpr float kAtTheGate = 20;   ///< Metres: the long rig rolls on some way past where it begins to brake.
constexpr Vec3 kDigStand{0, 0, 5}; ///< In the lot's frame: where the machine stands to dig towards the middle.

/// The pair, as the company has it now: a restart makes them anew.
struct Rig {
    SemiTractor& tractor = dynamic_cast<SemiTractor&>(VehicleNamed("SemiTractor"));
    Trailer& lowbed = dynamic_cast<Trailer&>(VehicleNamed("LowbedTrailer"));
    Excavator& machine = dynamic_cast<Excavator&>(VehicleNamed("CompactExcavator"));

    /// Where the machine rides, in the lowbed's frame.
    Vec3 Carried() const { return lowbed.transform().InverseTransformPoint(machine.transform().position()); }
};

float Upright(const Vehicle& vehicle) { return Dot(vehicle.transform().up(), kUp); }

/// The lowest of a vehicle's wheel hubs above the road, less the wheel's radius: below zero, a tyre sinks into it.
float TyreClearance(const Vehicle& vehicle) {
    float lowest = kInfinity;
    for (const Wheel& wheel : vehicle.controller->wheels)
        if (wheel.wheelCollider)
            lowest = std::min(lowest, wheel.wheelCollider->transform().position().y - wheel.wheelCollider->radius() -
                                          town::kGroundHeight);
    return lowest;
}

/// The middle of a vehicle's rearmost axle.
Vec3 RearAxle(const Vehicle& vehicle) {
    constexpr float kSameAxle = 0.3f; // Metres along the vehicle.
    Vec3 sum{};
    float rearmost = kInfinity;
    int count = 0;
    for (const Wheel& wheel : vehicle.controller->wheels) {
        if (!wheel.wheelCollider) continue;
        const Vec3 hub = wheel.wheelCollider->transform().position();
        const float z = vehicle.transform().InverseTransformPoint(hub).z;
        if (z < rearmost - kSameAxle) sum = {}, count = 0, rearmost = z;
        if (z < rearmost + kSameAxle) sum = sum + hub, ++count;
    }
    return count ? sum * (1.0f / float(count)) : vehicle.transform().position();
}

/// What is watched on the road, at every tick.
struct TripWatch {
    Rig& rig;
    LowbedHands& hands;
    const Vec3 kingpin = KingpinOnTractor();
    const Vec3 carried = rig.Carried();
    float slide = 0;                 ///< Most metres that the machine moved in the well.
    bool stayedLocked = true;
    std::vector<Vec3> tractorTrack;  ///< Of its fifth wheel, a point every metre.
    float kingpinDrift = 0;          ///< Most metres that the kingpin moved on the tractor.
    float offTrack = 0;              ///< Most metres by which the lowbed's rear axle strayed from the tractor's track.
    float sunk = kInfinity;          ///< Least clearance of a tyre over the road.
    bool stayedCoupled = true;

    Vec3 KingpinOnTractor() const { return rig.tractor.transform().InverseTransformPoint(hands.Kingpin()); }

    void Tick() {
        constexpr std::size_t kTrackBehindTheAxle = 30; // Points of track, a metre apart: the rig's length and more.
        kingpinDrift = std::max(kingpinDrift, Distance(KingpinOnTractor(), kingpin));
        stayedCoupled = stayedCoupled && hands.Coupled();
        stayedLocked = stayedLocked && hands.Locked() && rig.machine.isTransported;
        slide = std::max(slide, Distance(rig.Carried(), carried));
        sunk = std::min({sunk, TyreClearance(rig.tractor), TyreClearance(rig.lowbed)});
        const Vec3 wheel = hands.FifthWheel();
        if (tractorTrack.empty() || FlatDistance(wheel, tractorTrack.back()) > 1) tractorTrack.push_back(wheel);
        if (tractorTrack.size() < kTrackBehindTheAxle) return;
        const Vec3 axle = RearAxle(rig.lowbed);
        float nearest = kInfinity;
        for (const Vec3& point : tractorTrack) nearest = std::min(nearest, FlatDistance(point, axle));
        offTrack = std::max(offTrack, nearest);
    }
};

class LowbedPlayTest : public PlayTest {};

TEST_F(LowbedPlayTest, TheTractorCouplesTheLowbedAtTheBaseAndCarriesTheExcavatorRoundTheCornersToALot) {
    Do("company Movers\ngrant vehicle SemiTractor\ngrant vehicle LowbedTrailer\ngrant vehicle CompactExcavator\n"
       "begin Lot1 DigOnly\ndrive SemiTractor");
    float standing = 0; // The machine's height over the road, on its tracks.
    Vec3 carried{};     // Where it rode in the well before the restart.
    {
        Rig rig;
        standing = rig.machine.transform().position().y - town::kGroundHeight;
        Operator op(game, 600);
        LowbedHands hands(op, rig.tractor, rig.lowbed);
        ASSERT_TRUE(hands.Couple()) << "backed under the kingpin";
        EXPECT_LT(FlatDistance(hands.Kingpin(), hands.FifthWheel()), 0.3f)
            << "metres from the kingpin to the fifth wheel";
        const Vec3 before = rig.lowbed.transform().position();
        hands.PullAhead(kOutOfTheBay);
        EXPECT_GT(FlatDistance(rig.lowbed.transform().position(), before), kOutOfTheBay - 3) << "the lowbed came along";
        hands.SetRampsDown(true);
        Shot("lowbed-ramps-down");
        hands.DriveOn(rig.machine);
        hands.SetRampsDown(false);
        EXPECT_TRUE(hands.Locked()) << "the raised ramps hold the machine in the well";
        EXPECT_TRUE(hands.Coupled());
        carried = rig.Carried();
    }

    SaveAndRestart();
    Rig rig;
    Operator op(game, 1200);
    LowbedHands hands(op, rig.tractor, rig.lowbed);
    EXPECT_TRUE(hands.Coupled()) << "a restart keeps the lowbed coupled";
    EXPECT_LT(FlatDistance(hands.Kingpin(), hands.FifthWheel()), 0.3f) << "and on the fifth wheel";
    EXPECT_TRUE(hands.Locked()) << "and the machine locked in its well";
    EXPECT_THAT(rig.Carried(), IsNear(carried, 0.05f)) << "where it rode, on the deck and not sunk into it";

    TripWatch watch{rig, hands};
    op.eachTick = [&] { watch.Tick(); };
    op.SwitchTo(rig.tractor);
    const std::vector<Vec3> route = RouteToSite(rig.tractor, TrackedSite());
    bool shot = false;
    DriveThrough(op, rig.tractor, route, 2.5f, [&] {
        if (!shot && watch.tractorTrack.size() > 80) shot = true, Shot("lowbed-on-the-road");
        return false;
    });
    EXPECT_LT(PlanDistance(rig.tractor, route.back()), kAtTheGate) << "metres from the lot's gate";
    EXPECT_TRUE(watch.stayedCoupled);
    EXPECT_LT(watch.kingpinDrift, 0.3f) << "metres that the kingpin moved on the fifth wheel";
    // An axle eleven metres behind the kingpin cuts a street corner by a few metres: more, and it slid.
    EXPECT_LT(watch.offTrack, 6) << "metres by which the lowbed cut the corners inside the tractor's track";
    EXPECT_GT(watch.sunk, -0.1f) << "metres that a tyre sank into the road";
    EXPECT_TRUE(watch.stayedLocked) << "the machine rode locked";
    EXPECT_LT(watch.slide, 0.05f) << "metres that the machine slid in the well";

    const Vec3 beforeBacking = rig.lowbed.transform().position();
    BackUp(op, rig.tractor, 4);
    op.eachTick = {};
    EXPECT_TRUE(hands.Coupled()) << "backed";
    EXPECT_GT(FlatDistance(rig.lowbed.transform().position(), beforeBacking), 2)
        << "the tractor pushed the lowbed back";

    hands.SetRampsDown(true);
    EXPECT_FALSE(hands.Locked()) << "the lowered ramps let the machine go";
    EXPECT_FALSE(rig.machine.isTransported);
    hands.DriveOff(rig.machine);
    Shot("lowbed-driven-off");
    EXPECT_NEAR(rig.machine.transform().position().y - town::kGroundHeight, standing, 0.15f) << "on the road";
    EXPECT_GT(Upright(rig.machine), 0.97f);
    EXPECT_GT(Upright(rig.tractor), 0.99f);
    EXPECT_GT(Upright(rig.lowbed), 0.99f);

    // Into the lot, and a load out of the ground there.
    OnMapArea& lot = TrackedSite();
    ASSERT_TRUE(lot.building && lot.building->ground);
    DriveOntoSite(op, rig.machine, lot, kDigStand);
    TurnToFace(op, rig.machine, lot.transform().position());
    ExcavatorHands arm(op, rig.machine, lot.building->ground->transform().position().y);
    arm.Work(true);
    arm.ReachTo(4); // Over the pit: the arm rode folded, and a restart keeps it so.
    arm.DigOneLoad(0.4f);
    EXPECT_GT(rig.machine.scoop->curQuantity(), 0) << "the bucket came up full";
    EXPECT_GT(lot.building->ground->GetPercent(), 0) << "out of the lot's pit";
    Shot("lowbed-machine-digs");
    arm.Work(false);

    hands.Uncouple();
    const Vec3 left = rig.lowbed.transform().position();
    const Vec3 from = rig.tractor.transform().position();
    DriveAlong(op, rig.tractor, from, from + hands.Axis() * 12, 3);
    EXPECT_GT(FlatDistance(hands.Kingpin(), hands.FifthWheel()), 5) << "the tractor drove off alone";
    EXPECT_LT(Distance(rig.lowbed.transform().position(), left), 0.1f) << "the lowbed stands where it was left";
}

} // namespace
} // namespace bw::driver
