/*
 * Drives a wheel loader and a road roller, which share the Loader component, to check their
 * steering, the roller's work on rough ground and the loader's bucket. Controls are sent as named
 * actions and held while time passes, and the results are read from the Loader, its rolling tool
 * and the ground. The rolling test needs a prepared site: it is switched on, ticked and
 * initialised before the roller is placed.
 */
#include "../fleet_fixture.h"
#include "content/fleet/loaders.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/machines/loader/loader.h"
#include "game/machines/loader/rolling_tool.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

/// A site at the town whose pit, 20 m square with a metre between vertices, is roughened for rolling in its middle.
RollingGround& RollingSite() {
    // A little over the town's ground, so that a ray from above meets the pit first.
    Object& site = *HiddenSitePit(kTown + Vec3{0, 0.02f, 0}, 21).object().parent();
    // Added while the site is still hidden, so it is in place when the site is switched on.
    auto& rolling = site.Child("Rolling").Add<RollingGround>();
    site.SetActive(true);
    return rolling;
}

TEST_F(FleetTest, BothMachinesSteerByBendingInTheMiddleAndStraightenWhenLetGo) {
    for (const Template& machine : {Template{"WheelLoader", fleet::BuildWheelLoaderVehicle},
                                    Template{"RoadRoller", fleet::BuildRoadRollerVehicle}}) {
        SCOPED_TRACE(machine.name());
        Object& vehicle = Place(machine);
        const Loader& halves = *vehicle.Get<Loader>();
        Drive(vehicle);
        Wait(0.5f);
        // Taken before the wheel is turned, to tell the turn of the whole machine from the bend
        // between its halves.
        const float heading = vehicle.transform().euler().y;
        Send("SteerY", 1);
        Send("SteerX", 1);
        Wait(3);
        // The halves turn in opposite directions, so their angles add up: with a limit of 20
        // degrees each, the bend would be 40.
        const float bend = DeltaAngle(halves.chasis->euler().y, halves.front->euler().y);
        EXPECT_NEAR(bend, 2 * halves.steeringLimitAngles, 2) << "each half turns to its limit";
        EXPECT_GT(DeltaAngle(heading, vehicle.transform().euler().y), 20) << "and the machine turns right";
        // The front wheels point where the front half does, and each half's solid box turns with it.
        const Ref<WheelCollider> frontWheel = vehicle.GetInChildren<VehicleController>()->wheels.front().wheelCollider;
        EXPECT_NEAR(DeltaAngle(frontWheel->transform().euler().y, halves.front->euler().y), 0, 1);
        // Climbs from the part's parent to the root, so a box counts as belonging to a half at
        // whatever depth it hangs. The half itself does not count as under itself.
        const auto under = [](const Transform& part, const Ref<Transform>& half) {
            for (Ref<Transform> above = part.parent(); above; above = above->parent())
                if (above == half) return true;
            return false;
        };
        int boxes = 0;
        for (const Ref<BoxCollider>& box : vehicle.GetAllInChildren<BoxCollider>()) {
            // Triggers and colliders on other layers are not part of the solid hull and may hang
            // elsewhere.
            if (box->isTrigger() || box->object().layer() != layers::kVehicle) continue;
            const bool onFront = under(box->transform(), halves.front);
            EXPECT_TRUE(onFront || under(box->transform(), halves.chasis)) << box->object().Path();
            EXPECT_NEAR(DeltaAngle(box->transform().euler().y, (onFront ? halves.front : halves.chasis)->euler().y), 0,
                        1)
                << box->object().Path();
            ++boxes;
        }
        // Without a count, the loop above would pass on a machine that has no solid boxes at all.
        EXPECT_GE(boxes, 3) << "both halves of the hull and the cab";

        Send("SteerX", 0);
        Send("SteerY", 0);
        Wait(2);
        EXPECT_EQ(halves.currentRotation, 0) << "let go, it straightens";
        // The first machine must be gone before the next one is placed, or the two would meet on
        // the same spot.
        vehicle.Destroy();
        Tick();
    }
}

TEST_F(FleetTest, TheRoadRollerFlattensTheBumpsThatItDrivesOver) {
    RollingGround& rolling = RollingSite();
    Tick(10);
    // The ground is initialised first, then the rolling that works on it.
    rolling.ground->Init();
    rolling.Init();
    // There must be bumps to begin with, or the amounts rolled below could not rise.
    ASSERT_GT(rolling.changedVerts, 0);

    // The site reaches 10 m from its middle, so the roller starts 2 m short of its edge and drives
    // on from outside.
    Object& roller = Place({"RoadRoller", fleet::BuildRoadRollerVehicle}, kTown + Vec3{0, 0, -12});
    Drive(roller);
    Wait(0.5f);
    Send("SteerY", 1);
    Wait(12);
    Send("SteerY", 0);
    EXPECT_GT(roller.transform().position().z, kTown.z) << "it has crossed the middle of the site";
    EXPECT_GT(rolling.rolled, 0);
    EXPECT_GT(rolling.rolledQuantity, 0);
    EXPECT_EQ(roller.Get<Loader>()->rollingTool->quantity(), 0) << "a drum carries nothing away";
}

TEST_F(FleetTest, TheWheelLoaderStandsOnItsWheelsAndRaisesItsBucketByItsControls) {
    Object& machine = Place({"WheelLoader", fleet::BuildWheelLoaderVehicle});
    Drive(machine);
    Wait(1);
    const float height = machine.transform().position().y;
    EXPECT_NEAR(height, kTown.y + fleet::kPivotHeight, 0.3f);
    Loader& loader = *machine.Get<Loader>();
    Send("RollerShovelMovement", 1);
    Wait(1);
    Send("RollerShovelMovement", 0);
    // The frame's angle falls as the arms rise, while the shovel's angle grows as it tips, hence
    // the opposite signs of the two checks.
    EXPECT_LT(loader.currentFrameAngle, -20) << "raised";
    Send("RollerShovelRotation", 1);
    Wait(1);
    Send("RollerShovelRotation", 0);
    EXPECT_GT(loader.currentShovelAngle, 30) << "tipped";

    RollingTool& bucket = *loader.rollingTool;
    bucket.SetQuantity(bucket.capacity / 2);
    ASSERT_TRUE(bucket.groundMesh);
    EXPECT_FLOAT_EQ(bucket.groundMesh->quantity, 0.5f) << "the load shows in the bucket";
}

} // namespace
} // namespace bw
