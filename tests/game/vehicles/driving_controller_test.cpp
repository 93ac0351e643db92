/*
 * Checks the driving controller on a simulated truck, from the curve that shapes its force to the
 * wheels the player sees. The tests share one course: create the truck, run a second so that it
 * settles, take the wheel with Drive() and send axis input, then run on and measure. Because the
 * results come out of the physics, most comparisons allow a tolerance. The runaway cases instead
 * throw the body about and watch where the controller puts it back.
 */
#include "driving_fixture.h"

#include "engine/physics/rigidbody.h"
#include "game/vehicles/driving/force_curve.h"
#include "game/vehicles/driving/rigidbody_pause.h"

namespace bw {
namespace {

struct BiasCase {
    float x, b, expected;
};

TEST(ForceCurveTest, BendsTheFadeOfTheDriveForce) {
    // With b at 0.5 the curve is a straight line, and at x = 0.5 it returns b itself. For x = b =
    // 0.25 it gives 0.25 squared, 0.0625. Negative x mirrors positive x, and anything above 1 is
    // held at 1.
    const BiasCase cases[] = {
        {0.3f, 0.5f, 0.3f}, {-0.3f, 0.5f, -0.3f},    {0, 0.8f, 0}, {1, 0.2f, 1}, {0.5f, 0.8f, 0.8f},
        {0.5f, 0.2f, 0.2f}, {0.25f, 0.25f, 0.0625f}, {0.5f, 1, 1}, {0.5f, 0, 0}, {1.5f, 0.3f, 1},
    };
    for (const auto& [x, b, expected] : cases)
        EXPECT_NEAR(ForceCurve::BiasedLerp(x, b), expected, 1e-4f) << "x " << x << ", b " << b;
}

class ControllerTest : public DrivingTest {};

struct Runaway {
    // Also becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // Where the truck is put just before it is thrown; expected is where it should come back to.
    Vec3 lastPosition;
    Vec3 expected;
};

class RunawayTest : public ControllerTest, public testing::WithParamInterface<Runaway> {};

TEST_P(RunawayTest, ABodyThrownAwayComesBackUprightToItsLastSoundPlace) {
    Object& truck = Truck();
    Run(1);
    auto& body = *truck.Get<Rigidbody>();
    truck.transform().SetPose({GetParam().lastPosition, Quat::Euler(0, 40, 70)});
    // This tick lets the controller take note of the place while the truck is still slow. Without
    // it, the spot it returns to would be an earlier one.
    Tick();
    // About 412 in all, well above the 316 that the next test shows to be tolerated.
    body.SetVelocity({0, 400, 100});
    Tick();
    EXPECT_THAT(truck.transform().position(), IsNear(GetParam().expected, 0.5f));
    EXPECT_GT(Dot(truck.transform().up(), kUp), 0.999f);
    // The throw's speed must be gone too, or the truck would fly off again from the place it was
    // returned to.
    EXPECT_LT(SpeedOf(truck), 1);
}

// The last two places lie outside the world, so the return is moved to its border: x from 6500 to
// 6000, and height from -30 to 0. The other coordinates stay as they were.
INSTANTIATE_TEST_SUITE_P(Places, RunawayTest,
                         testing::Values(Runaway{"InTown", kTown + Vec3{0, 3, 0}, kTown + Vec3{0, 3, 0}},
                                         Runaway{"PastTheEdgeOfTheWorld", {6500, 55, 2500}, {6000, 55, 2500}},
                                         Runaway{"BelowIt", {4300, -30, 2500}, {4300, 0, 2500}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerTest, JustUnderTheRunawaySpeedIsLeftAlone) {
    Object& truck = Truck();
    Run(1);
    truck.Get<Rigidbody>()->SetVelocity({0, 0, 316});
    Tick();
    EXPECT_GT(SpeedOf(truck), 300);
}

TEST_F(ControllerTest, WithoutGripTheTyresPushNothingAndStayFinite) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    // With no grip, a slip worked out relative to the grip would divide by zero, hence the check
    // for finite values.
    ControllerOf(truck).tireFriction = 0;
    Send("SteerY", 1);
    Run(2);
    for (const WheelData& wheel : ControllerOf(truck).wheelData()) {
        EXPECT_TRUE(std::isfinite(wheel.tireSlip.x) && std::isfinite(wheel.tireSlip.y));
        EXPECT_EQ(wheel.tireForce.y, 0);
    }
    // Full throttle for two seconds must not move the truck, as the tyres have nothing to push
    // with.
    EXPECT_LT(SpeedOf(truck), 0.05f);
}

TEST_F(ControllerTest, TheOdometerCountsOnlyWhileTheVehicleIsDriven) {
    Object& truck = Truck();
    Run(1);
    float kilometres = 0;
    // The event reports each stretch in kilometres and not a running total, so the listener adds
    // them up.
    ControllerOf(truck).onDistanceDriven.Add([&](float driven) { kilometres += driven; });
    Drive(truck);
    Send("SteerY", 1);
    Run(4);
    // The straight line from the start serves as the distance driven because the truck is never
    // steered.
    const float metres = Distance(truck.transform().position(), kTown);
    EXPECT_NEAR(kilometres * 1000, metres, 0.5f);

    // Left while rolling, it adds nothing more however far it coasts.
    const float counted = kilometres;
    Leave(truck);
    Run(3);
    // Compared exactly, because coasting without a driver must not add even a small amount.
    EXPECT_EQ(kilometres, counted);
}

TEST_F(ControllerTest, WorkingHandbrakeHoldsTheVehicleToItsWorkingSpeed) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    VehicleController& controller = ControllerOf(truck);
    controller.workingHandbrake = true;
    controller.maxSpeedForward = 2;
    Send("SteerY", 1);
    Run(6);
    EXPECT_LT(controller.speed(), 2.5f);
    // The lower bound matters as much as the upper: this handbrake limits the truck to about the 2
    // set above and does not stop it.
    EXPECT_GT(controller.speed(), 1);
}

TEST_F(ControllerTest, TheVisibleWheelsRollOnTheGroundAndTurnWithTheSteering) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    Send("SteerY", 1);
    Send("SteerX", 0.5f);
    Run(2);
    const VehicleController& controller = ControllerOf(truck);
    for (const WheelData& data : controller.wheelData()) {
        const Transform& mesh = *data.wheel->wheelTransform;
        // A wheel that touches the road has its centre one radius above it.
        EXPECT_NEAR(mesh.position().y - kTown.y, data.collider->radius(), 0.05f) << "It stands on the road.";
        EXPECT_NEAR(data.angularVelocity * data.collider->radius(), controller.speed(), 0.5f) << "It rolls.";
        // The axle runs along the mesh's x, whatever its spin.
        const Vec3 axle = truck.transform().InverseTransformDirection(mesh.right());
        // Steering by an angle a turns the axle from (1, 0, 0) to (cos a, 0, -sin a), so negating
        // z gives a back. At 30 degrees the axle is (0.87, 0, -0.5), which reads as 30.
        const float steered = Atan2Deg(-axle.z, axle.x);
        // Wheels that do not steer must stay straight, which rules out turning every mesh alike.
        EXPECT_NEAR(steered, data.wheel->steer ? controller.maxSteerAngle * controller.steerInput : 0, 0.5f);
    }
}

TEST_F(ControllerTest, APausedBodyFreezesAndThenGoesOnAsItWasMoving) {
    Object& truck = Truck();
    auto& pause = truck.Add<RigidbodyPause>();
    Run(1);
    Drive(truck);
    Send("SteerY", 1);
    Run(3);
    // The throttle is released before the speed is read, so the truck does not go on accelerating
    // after the pause and miss the comparison.
    Send("SteerY", 0);
    const float speed = ControllerOf(truck).speed();

    pause.Pause();
    Tick();
    // Read one tick after Pause(), once the freeze has taken hold; from here on the body may not
    // drift.
    const Vec3 frozen = truck.transform().position();
    Run(2);
    EXPECT_TRUE(truck.Get<Rigidbody>()->isKinematic());
    EXPECT_THAT(truck.transform().position(), IsNear(frozen, 1e-4f));
    EXPECT_FALSE(ControllerOf(truck).enabled());

    pause.Resume();
    Tick(2);
    EXPECT_FALSE(truck.Get<Rigidbody>()->isKinematic());
    EXPECT_TRUE(ControllerOf(truck).enabled());
    // The speed from before the two-second pause comes back. The tolerance leaves room for what
    // rolling takes off in the ticks around it.
    EXPECT_NEAR(ControllerOf(truck).speed(), speed, 0.3f);
}

} // namespace
} // namespace bw
