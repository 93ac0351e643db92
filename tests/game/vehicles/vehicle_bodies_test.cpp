/*
 * Puts a truck's rigid bodies and wheel objects to sleep and wakes them again, checking that it
 * stays where it stood. The body list and the wheel list are gathered while the truck is awake,
 * and the same two lists then go to Sleep and to Wake. Further tests cover which bodies are
 * listed, when a body counts as settled and which positions are accepted.
 */
#include "driving_fixture.h"

#include "engine/physics/rigidbody.h"
#include "game/vehicles/vehicle_bodies.h"

namespace bw {
namespace {

class VehicleBodiesTest : public DrivingTest {
protected:
    static RefList<Object> WheelsOf(Object& vehicle) {
        RefList<Object> wheels;
        // Goes through the collider to the object that carries it, so each wheel must have a
        // collider.
        for (const Wheel& wheel : ControllerOf(vehicle).wheels) wheels.push_back(wheel.wheelCollider->object());
        return wheels;
    }
};

TEST_F(VehicleBodiesTest, ListsTheBodiesThatSleepAndLeavesOutKinematicOnes) {
    Object& truck = Truck();
    auto& crane = truck.Child("Crane").Add<Rigidbody>(500);
    auto& rail = truck.Child("Rail").Add<Rigidbody>(100);
    rail.SetKinematic(true);
    const RefList<Rigidbody> bodies = VehicleBodies::List(truck);
    EXPECT_THAT(bodies, testing::ElementsAre(truck.Get<Rigidbody>(), Ref<Rigidbody>(crane)));
    EXPECT_EQ(crane.maxDepenetrationVelocity, 0.4f);
}

TEST_F(VehicleBodiesTest, ASleepingTruckCostsNothingAndWakesWhereItStood) {
    Object& truck = Truck();
    Run(2);
    auto& body = *truck.Get<Rigidbody>();
    ASSERT_TRUE(VehicleBodies::HasSettled(body));
    const Vec3 parked = truck.transform().position();
    // Gathered before Sleep, which makes the main body kinematic: List leaves kinematic bodies
    // out, so a later list would lack it.
    const RefList<Rigidbody> bodies = VehicleBodies::List(truck);
    const RefList<Object> wheels = WheelsOf(truck);

    VehicleBodies::Sleep(bodies, wheels);
    Run(1);
    EXPECT_TRUE(body.isKinematic());
    for (const Ref<Object> wheel : wheels) EXPECT_FALSE(wheel->activeSelf());
    EXPECT_THAT(truck.transform().position(), IsNear(parked, 1e-5f));

    // With null as the third argument no body is held, and the main body becomes dynamic again.
    VehicleBodies::Wake(bodies, wheels, nullptr);
    Run(2);
    EXPECT_FALSE(body.isKinematic());
    for (const WheelData& wheel : ControllerOf(truck).wheelData()) EXPECT_TRUE(wheel.grounded);
    EXPECT_THAT(truck.transform().position(), IsNear(parked, 0.01f)) << "Neither dropped nor thrown up.";
}

TEST_F(VehicleBodiesTest, AStationaryVehicleWakesWithItsMainBodyHeld) {
    Object& truck = Truck();
    Run(1);
    auto& body = *truck.Get<Rigidbody>();
    // The list is empty, so the kinematic state expected below has to come from the third
    // argument.
    const RefList<Rigidbody> bodies{};
    VehicleBodies::Wake(bodies, WheelsOf(truck), &body);
    EXPECT_TRUE(body.isKinematic());
}

TEST_F(VehicleBodiesTest, AMovingBodyHasNotSettled) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    Send("SteerY", 1);
    Run(1);
    EXPECT_FALSE(VehicleBodies::HasSettled(*truck.Get<Rigidbody>()));
}

TEST(VehiclePositionTest, OnlyFinitePositionsInsideTheWorldAreSound) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec3 position;
        bool sound;
    };
    // Both 0 and 6000 count as inside, so the limits are inclusive. NaN has its own case because
    // each ordered comparison with it is false: a check that only asked whether a coordinate was
    // too small or too large would accept it.
    for (const auto& [position, sound] :
         {Case{kTown, true}, Case{{0, 0, 0}, true}, Case{{6000, 6000, 6000}, true}, Case{{100, -1, 100}, false},
          Case{{6000.5f, 55, 2500}, false}, Case{{4300, nan, 2500}, false}, Case{{kInfinity, 55, 2500}, false}})
        EXPECT_EQ(VehicleBodies::IsSoundPosition(position), sound)
            << position.x << ", " << position.y << ", " << position.z;
}

} // namespace
} // namespace bw
