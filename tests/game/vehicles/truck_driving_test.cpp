/*
 * Drives a truck through simulated ticks by sending the SteerX and SteerY controls, then checks
 * its speed, heading, distance and lean. Each test creates the truck and lets it run a while
 * before Drive, and only then sends a control, which stays in force while later Run, WaitUntil or
 * Tick calls advance the game. SpeedUp supplies the starting speed for the braking, cornering and
 * coasting tests.
 */
#include "driving_fixture.h"

#include "engine/physics/rigidbody.h"

namespace bw {
namespace {

constexpr float kKmh = 1 / 3.6f; ///< m/s in a km/h.

class TruckDrivingTest : public DrivingTest {
protected:
    /// Full throttle until the truck goes at least `speed`; false when it never gets there.
    bool SpeedUp(Object& truck, float speed) {
        // The throttle is still on when this returns, so a caller that wants to brake or coast
        // must send its own SteerY next.
        Send("SteerY", 1);
        const bool reached = WaitUntil([&] { return SpeedOf(truck) >= speed; }, 30);
        return reached;
    }
};

TEST_F(TruckDrivingTest, PullsAwayBrisklyAndStraight) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    Send("SteerY", 1);
    Run(5);
    const Vec3 travelled = truck.transform().position() - kTown;
    EXPECT_GT(SpeedOf(truck), 30 * kKmh);
    EXPECT_LT(SpeedOf(truck), 60 * kKmh);
    EXPECT_GT(travelled.z, 20);
    EXPECT_NEAR(travelled.x, 0, 0.2f);
    EXPECT_NEAR(HeadingOf(truck), 0, 0.5f);
}

TEST_F(TruckDrivingTest, StopsInABelievableDistanceAndOnlyThenReverses) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    ASSERT_TRUE(SpeedUp(truck, 50 * kKmh));

    const float braking = truck.transform().position().z;
    Send("SteerY", -1);
    // The controller's speed is signed and goes negative in reverse, so this also ends if a tick
    // carries the truck straight past zero.
    ASSERT_TRUE(WaitUntil([&] { return ControllerOf(truck).speed() <= 0.1f; }, 10));
    const float distance = truck.transform().position().z - braking;
    // From 50 km/h, about 13.9 m/s, stopping in 10 to 30 m means an average deceleration between
    // 9.6 and 3.2 m/s².
    EXPECT_GT(distance, 10);
    EXPECT_LT(distance, 30);
    EXPECT_NEAR(HeadingOf(truck), 0, 1);

    // Held on, the same control now backs the truck away.
    Run(3);
    EXPECT_LT(ControllerOf(truck).speed(), -1);
    EXPECT_LE(-ControllerOf(truck).speed(), ControllerOf(truck).maxSpeedReverse + 0.5f);
}

struct Corner {
    const char* name;
    float steer;
};

class TruckCornerTest : public TruckDrivingTest, public testing::WithParamInterface<Corner> {};

TEST_P(TruckCornerTest, TurnsTheWayItIsSteeredWithoutRollingOver) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    ASSERT_TRUE(SpeedUp(truck, 40 * kKmh));
    Send("SteerY", 0.3f);
    Send("SteerX", GetParam().steer);

    // The minimum over every tick is kept, so a brief lean counts even if the truck is upright
    // again at the end.
    float leastUpright = 1;
    for (int tick = 0; tick < 4 * Time::kTicksPerSecond; ++tick) {
        Tick();
        leastUpright = std::min(leastUpright, Dot(truck.transform().up(), kUp));
    }
    EXPECT_GT(leastUpright, CosDeg(8)) << "It leans too far in an ordinary corner.";
    // The sign folds both directions into one check: a heading of -75 with steer -1 gives 75.
    EXPECT_GT(HeadingOf(truck) * Sign(GetParam().steer), 60);
    for (const WheelData& wheel : ControllerOf(truck).wheelData()) EXPECT_TRUE(wheel.grounded);
}

INSTANTIATE_TEST_SUITE_P(Directions, TruckCornerTest, testing::Values(Corner{"Right", 1}, Corner{"Left", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

class LeftTruckTest : public TruckDrivingTest, public testing::WithParamInterface<float> {};

TEST_P(LeftTruckTest, StandsStillWhenLeft) {
    const float degrees = GetParam();
    const Vec3 at = kTown + Vec3{0, 0, 200};
    if (degrees != 0) Slope(at, degrees);
    Object& truck = Truck(at, Quat::Euler(-degrees, 0, 0));
    Run(1);
    Drive(truck);
    Send("SteerY", 1);
    Run(2);
    Leave(truck);
    Run(4);

    const Vec3 parked = truck.transform().position();
    Run(20);
    // Creep slow enough to pass the speed limit below would still add up over the long run and
    // fail here.
    EXPECT_THAT(truck.transform().position(), IsNear(parked, 0.01f));
    EXPECT_LT(SpeedOf(truck), 0.01f);
}

// The cast keeps the decimal point out of the test name, where it is not allowed; two slopes with
// the same whole degrees would clash.
INSTANTIATE_TEST_SUITE_P(Ground, LeftTruckTest, testing::Values(0.0f, 8.0f),
                         [](const auto& info) { return "Degrees" + std::to_string(int(info.param)); });

TEST_F(TruckDrivingTest, AReleasedPedalCoastsToAStop) {
    Object& truck = Truck();
    Run(1);
    Drive(truck);
    ASSERT_TRUE(SpeedUp(truck, 30 * kKmh));
    Send("SteerY", 0);
    EXPECT_TRUE(WaitUntil([&] { return SpeedOf(truck) < 0.2f; }, 120));
}

} // namespace
} // namespace bw
