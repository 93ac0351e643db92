/*
 * Feeds actions to the compact excavator through ReceiveInput and reads joint angles, mass and
 * flags back from it. MakeExcavator leaves the machine in work mode, which the arm tests rely on
 * and the mode test starts from. A control keeps its last value until another is sent, so Hold
 * ends with a zero and the pause test can lose one. The last test works on the catalogue entries
 * instead.
 */
#include "content/fleet/excavators/excavators.h"
#include "engine/physics/rigidbody.h"
#include "excavator_fixture.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/vehicle_object.h"

namespace bw {
namespace {

TEST_F(ExcavatorTest, EachControlStopsAtItsLimitAndTurnsBackFromItAtOnce) {
    MakeExcavator(kTown);
    struct Case {
        const char* action;
        float* angle;
        float low, high; ///< The range.
    };
    // Here low is the limit that a rate of -1 runs to and high the one for +1, whichever number is
    // larger. That is why the bucket has its maximum as low.
    const Case cases[]{
        {"BigArm", &excavator->angleBig, excavator->bigArmMax, excavator->bigArmMin},
        {"SmallArm", &excavator->angleSmall, excavator->smallArmMin, excavator->smallArmMax},
        // A positive rate lowers the tool's angle.
        {"Bucket", &excavator->angleShovel, excavator->bucketMaxAngle, excavator->bucketMinAngle},
    };
    constexpr float kOneFrame = 1; // Degrees that a joint may pass its limit by in its last frame.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        for (const float rate : {1.0f, -1.0f}) {
            const float limit = rate > 0 ? test.high : test.low;
            // Long enough to cross the whole range and then keep pushing against the limit, so an
            // angle that crept on past it would show.
            Hold(test.action, rate, 12);
            EXPECT_NEAR(*test.angle, limit, kOneFrame);
            // Stood exactly at the limit, it still turns back at once.
            *test.angle = limit;
            // More than 2 degrees in a quarter of a second, so a joint that stuck at its limit, or
            // had to unwind first, fails.
            Hold(test.action, -rate, 0.25f);
            EXPECT_GT(std::abs(*test.angle - limit), 2);
        }
    }
}

TEST_F(ExcavatorTest, TheBodySlewsOnPastAHalfTurn) {
    MakeExcavator(kTown);
    excavator->chasisRotation = 175;
    Hold("Rotation", 1, 0.5f); // 20 degrees at 40 a second.
    // 175 + 20 is 195, which wraps to -165. The way back crosses the same seam: -165 - 20 is -185,
    // which is 175.
    EXPECT_NEAR(excavator->chasisRotation, -165, 1);
    Hold("Rotation", -1, 0.5f);
    EXPECT_NEAR(excavator->chasisRotation, 175, 1);
}

TEST_F(ExcavatorTest, InTheSoilTheBucketOnlyCurlsAndTheArmOnlyPullsIn) {
    MakePit();
    MakeExcavator(kTown + Vec3{0, 0, -kStandOff});
    // The teeth are tipped down in the air, because once the bucket is in the soil this same
    // control is blocked.
    HoldUntil(
        "Bucket", 1, [&] { return bucket->lastAngle >= 125; }, 4);
    // Asserted, since the cases below say nothing about a bucket that is still in the air.
    ASSERT_TRUE(HoldUntil(
        "BigArm", 1, [&] { return bucket->IsInGround(); }, 4));
    const struct {
        const char* action;
        float value;
        float* angle;
        bool moves;
    } cases[]{
        {"Rotation", 1, &excavator->chasisRotation, false}, {"SmallArm", 1, &excavator->angleSmall, false},
        {"Bucket", 1, &excavator->angleShovel, false},      {"SmallArm", -1, &excavator->angleSmall, true},
        {"Bucket", -1, &excavator->angleShovel, true},
    };
    // The cases share one machine and run in order: the three blocked moves come first, while the
    // bucket is still where it entered the soil, and the two that shift it come last.
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.action << " " << test.value);
        const float before = *test.angle;
        Hold(test.action, test.value, 0.25f);
        // Compared exactly: a blocked control must not change the angle at all, not even by a
        // rounding error.
        EXPECT_EQ(*test.angle != before, test.moves);
    }
}

TEST_F(ExcavatorTest, AControlLetGoWhileThePauseLastedDoesNotMoveTheArmAfterIt) {
    MakeExcavator(kTown);
    excavator->ReceiveInput("BigArm", -1);
    Wait(0.5f);
    excavator->isPaused = true; // As the session pauses the machine that it leaves.
    // The last value the machine accepted is -1, so the arm would go on moving after the restart
    // if stopping and starting did not clear it.
    excavator->StopVehicle();
    excavator->ReceiveInput("BigArm", 0); // Lost: a paused machine takes no controls.
    excavator->isPaused = false;
    excavator->StartVehicle();
    const float angle = excavator->angleBig;
    Wait(1);
    EXPECT_EQ(excavator->angleBig, angle);
}

TEST_F(ExcavatorTest, WorkModePinsTheChassisAndDriveModeGivesItsWeightBack) {
    MakeExcavator(kTown);
    Rigidbody& chassis = *excavator->object().Get<Rigidbody>();
    EXPECT_EQ(chassis.mass(), excavator->workMass);
    excavator->ReceiveInput("ChangeMode", -1);
    EXPECT_FALSE(excavator->isWorking);
    // Taken after the first switch to drive mode, as the mass that the repeated commands below
    // must leave alone. The 0 among them is what letting go of the control sends.
    const float ownWeight = chassis.mass();
    EXPECT_LT(ownWeight, 10000);
    excavator->ReceiveInput("ChangeMode", -1); // Drive mode already: nothing.
    excavator->ReceiveInput("ChangeMode", 0);
    EXPECT_EQ(chassis.mass(), ownWeight);
    excavator->ReceiveInput("ChangeMode", 1);
    EXPECT_TRUE(excavator->isWorking);
    EXPECT_EQ(chassis.mass(), excavator->workMass);
}

TEST_F(ExcavatorTest, TheCatalogueFindsBothExcavatorsAndTheirModels) {
    LoadCatalogue();
    fleet::RegisterExcavators();
    for (const std::string_view name : {"CompactExcavator", "HeavyExcavator"}) {
        SCOPED_TRACE(name);
        // A std::string and a string_view have no common + in older standards, hence the append to
        // a temporary, which lives until the call returns.
        const Ref<VehicleObject> asset = Resources::Load<VehicleObject>(std::string("Vehicles/") += name);
        ASSERT_TRUE(asset);
        const Template machine = asset->GetTemplate();
        ASSERT_TRUE(machine);
        EXPECT_TRUE(asset->GetModel());
        EXPECT_TRUE(machine.Instantiate().Get<Excavator>());
    }
}

} // namespace
} // namespace bw
