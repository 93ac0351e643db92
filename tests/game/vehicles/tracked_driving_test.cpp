/*
 * Drives the excavator by its two tracks and checks speed, heading and drift on flat ground. Each
 * test lets the machine settle for a second before it takes control, then sends requests that stay
 * in force until they are replaced. Most of them work the tracks separately; the last mixes both
 * from a single stick.
 */
#include "driving_fixture.h"

namespace bw {
namespace {

class TrackedDrivingTest : public DrivingTest {
protected:
    void Tracks(float left, float right) {
        Send("TrackLeft", left);
        Send("TrackRight", right);
    }
};

TEST_F(TrackedDrivingTest, DrivesStraightOnEvenTracks) {
    Object& machine = Excavator();
    Run(1);
    Drive(machine);
    Tracks(1, 1);
    Run(5);
    const Vec3 travelled = machine.transform().position() - kTown;
    EXPECT_NEAR(SpeedOf(machine), 3, 0.3f);
    // At 3 m/s five seconds would cover 15 m, so 12 leaves room for getting up to speed.
    EXPECT_GT(travelled.z, 12);
    EXPECT_NEAR(travelled.x, 0, 0.1f);
    EXPECT_NEAR(HeadingOf(machine), 0, 0.5f);

    Tracks(-1, -1);
    // Longer than the way out, because the machine has to stop before it can back.
    Run(8);
    EXPECT_LT(machine.transform().position().z - kTown.z, travelled.z - 10) << "It backs the way it came.";
}

struct Pivot {
    const char* name;
    float left, right;
    float minRate, maxRate; ///< Degrees a second, positive to the right.
    float maxDrift;         ///< Metres that the middle may wander in that time.
};

class TrackedPivotTest : public TrackedDrivingTest, public testing::WithParamInterface<Pivot> {};

TEST_P(TrackedPivotTest, TurnsOnItsTracks) {
    const Pivot& pivot = GetParam();
    Object& machine = Excavator();
    Run(1);
    Drive(machine);
    Tracks(pivot.left, pivot.right);
    // The half second gets the turn up to speed before it is measured.
    Run(0.5f);
    const float start = HeadingOf(machine);
    const Vec3 middle = machine.transform().position();
    Run(1);
    // Measured over exactly one second, so the angle is also the rate. DeltaAngle keeps it right
    // where the heading wraps.
    const float rate = DeltaAngle(start, HeadingOf(machine));
    EXPECT_GE(rate, pivot.minRate);
    EXPECT_LE(rate, pivot.maxRate);
    EXPECT_LT(Distance(machine.transform().position(), middle), pivot.maxDrift);
    EXPECT_GT(Dot(machine.transform().up(), kUp), CosDeg(3));
}

// With the left track held, the middle circles a point 1.1 m to its side. At 40 degrees that is
// about 0.8 m of travel, hence the wider drift allowed.
INSTANTIATE_TEST_SUITE_P(Tracks, TrackedPivotTest,
                         testing::Values(Pivot{"OnTheSpotToTheRight", 1, -1, 30, 60, 0.5f},
                                         Pivot{"OnTheSpotToTheLeft", -1, 1, -60, -30, 0.5f},
                                         Pivot{"AboutTheHeldLeftTrack", 0, 1, -40, -10, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// No track request is sent, and the wheel controls at full must not move the machine by more than
// a centimetre in three seconds.
TEST_F(TrackedDrivingTest, HoldsStillOnIdleTracksAndIgnoresTheWheelsSteering) {
    Object& machine = Excavator();
    Run(1);
    Drive(machine);
    Send("SteerX", 1);
    Send("SteerY", 1);
    Run(1);
    const Vec3 parked = machine.transform().position();
    Run(3);
    EXPECT_THAT(machine.transform().position(), IsNear(parked, 0.01f));
}

TEST_F(TrackedDrivingTest, OneStickMixesTheTracksWhenSetTo) {
    Object& machine = Excavator();
    machine.Get<VehicleStandardInput>()->useSingleAxis = true;
    Run(1);
    Drive(machine);
    Send("SteerY", 1);
    Run(3);
    EXPECT_GT(machine.transform().position().z - kTown.z, 5);
    EXPECT_NEAR(HeadingOf(machine), 0, 1);

    const float heading = HeadingOf(machine);
    // The forward request still stands, so this is a turn on the move and not a pivot.
    Send("SteerX", 1);
    Run(2);
    EXPECT_GT(SpeedOf(machine), 1);
    EXPECT_GT(DeltaAngle(heading, HeadingOf(machine)), 20) << "Steered right, it turns right, as a wheeled vehicle does.";

    // Held back, the stick asks for full reverse and no more, however long it is held.
    Send("SteerX", 0);
    Send("SteerY", -1);
    Run(2);
    EXPECT_EQ(ControllerOf(machine).throttleInput, -1);
    EXPECT_LT(ControllerOf(machine).speed(), -1);
}

} // namespace
} // namespace bw
