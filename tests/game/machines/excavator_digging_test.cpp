#include "content/fleet/excavators/excavators.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/excavator/heavy_excavator.h"
#include "engine/physics/rigidbody.h"
#include "excavator_fixture.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw {
namespace {

/// Where the machine's moving parts are, to see whether they stay put.
std::vector<Vec3> PoseOf(const Excavator& excavator) {
    return {excavator.body->TransformPoint({0, 0, 1}), excavator.mainArm->TransformPoint({0, 0, 2}),
            excavator.smallArm->TransformPoint({0, -1, 0}), excavator.scoop->endOfScoop->position()};
}

float Drift(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
    float most = 0;
    for (std::size_t i = 0; i < from.size(); ++i) most = std::max(most, Distance(from[i], to[i]));
    return most;
}

TEST_F(ExcavatorTest, TheArmHoldsStillWithNoControlTouchedWhereverItWasLeft) {
    constexpr float kStill = 0.005f; // Metres.
    MakePit();
    MakeExcavator(kTown + Vec3{0, 0, -kStandOff});
    const struct {
        const char* action;
        float value;
    } moves[]{{"", 0}, {"BigArm", -1}, {"SmallArm", 1}, {"Rotation", 1}, {"Bucket", -1}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.action);
        const std::vector<Vec3> start = PoseOf(*excavator);
        if (*move.action) {
            Hold(move.action, move.value, 1);
            EXPECT_GT(Drift(start, PoseOf(*excavator)), 0.1f) << "the control moved it";
        }
        Wait(0.5f); // The joints close on their last targets.
        const std::vector<Vec3> before = PoseOf(*excavator);
        Wait(5);
        EXPECT_LT(Drift(before, PoseOf(*excavator)), kStill);
    }
}

TEST_F(ExcavatorTest, APlainPlayerDigsTheSmallPitLoadByLoadAndDumpsEachBesideIt) {
    MakePit();
    MakeExcavator(kTown + Vec3{0, 0, -kStandOff});
    // Degrees to the right and metres of reach: the far row first, then the nearer one.
    const float spots[][2] = {{0, 4.2f}, {-18, 4.2f}, {18, 4.2f}, {0, 3.4f}, {-20, 3.4f}, {20, 3.4f}};
    float heapAngle = 95;
    for (const auto& [swing, reach] : spots) {
        SCOPED_TRACE(testing::Message() << "at " << swing << " degrees, " << reach << " m");
        SwingTo(swing);
        ReachTo(reach);
        DigOneLoad();
        EXPECT_GT(bucket->curQuantity(), bucket->capacity * 0.35f) << "a real bite of fresh soil";
        EXPECT_FALSE(bucket->IsInGround());
        DumpOneLoad(heapAngle);
        EXPECT_LT(bucket->curQuantity(), bucket->capacity * 0.1f) << "tipped out";
        heapAngle += 12;
    }
    // Six loads dig out more than half of the small pit; about two more take its near edge.
    EXPECT_GT(pit->GetPercent(), 0.55f);
    EXPECT_GT(pit->GetVolumeOfHeapMadeByPlayer(), 2) << "cubic metres on the heaps";
}

TEST_F(ExcavatorTest, TheHeavyExcavatorFillsItsBucketInABiteAndHoldsStillWithIt) {
    MakePit(57);
    MakeExcavator(kTown + Vec3{0, 0, -7}, fleet::HeavyExcavatorMachine(), models::excavator::kHeavyScale);
    ReachTo(6.5f);
    DigOneLoad();
    EXPECT_GT(bucket->curQuantity(), bucket->capacity * 0.5f);
    Wait(0.5f); // The joints close on their last targets.
    const std::vector<Vec3> before = PoseOf(*excavator);
    Wait(5);
    EXPECT_LT(Drift(before, PoseOf(*excavator)), 0.005f) << "a full bucket held up";
    DumpOneLoad(110);
    EXPECT_LT(bucket->curQuantity(), bucket->capacity * 0.1f);
}

TEST_F(ExcavatorTest, TheMachineSinksWithThePitUnderItAndNeverFallsThrough) {
    constexpr float kDepth = 0.8f, kTolerance = 0.1f; // Metres.
    BuildingGround& ground = MakePit();
    MakeExcavator(kTown);
    excavator->ReceiveInput("ChangeMode", -1); // Free to move, with its own weight.
    // The bottom of its tracks, below the pivot.
    const auto bottom = [&] { return excavator->transform().position().y - fleet::kPivotHeight; };
    EXPECT_NEAR(bottom(), kTown.y, kTolerance);
    // The hole is dug out from under its tracks, a bite at a time, as a machine that digs in front of itself would.
    Object& tooth = Object::Create("Tooth");
    for (int layer = 1; layer <= 4; ++layer)
        for (float x = -1.5f; x <= 1.5f; x += 0.5f)
            for (float z = -1.5f; z <= 1.5f; z += 0.5f) {
                tooth.transform().SetPosition(kTown + Vec3{x, kDepth * (0.25f - 0.25f * float(layer)), z});
                ground.Dig2(tooth.transform(), kDepth / 4);
                Tick();
            }
    Wait(2);
    const float height = bottom() - kTown.y;
    EXPECT_GT(height, -kDepth - kTolerance) << "never below the floor of the hole";
    EXPECT_LT(height, -kDepth * 0.5f) << "it sank with the soil";
    EXPECT_TRUE(IsFinite(excavator->transform().position()));
}

TEST_F(ExcavatorTest, TheMachineDrivesDownARampIntoItsPitAndBackOutOnItsTracks) {
    constexpr float kRampStart = -4, kRampEnd = 1.5f, kFloor = -0.6f; // Metres along z from the pit's middle, and deep.
    constexpr float kTolerance = 0.15f;
    BuildingGround& ground = MakePit();
    // A ramp three metres wide down to a flat floor: each vertex is cut to its height by a bite right above it.
    Object& tooth = Object::Create("Tooth");
    constexpr float kBite = 0.2f;
    // The floor runs on for a metre, the length of the machine's tracks beyond its middle.
    for (int vertex = 0; vertex < ground.vertexCount(); ++vertex) {
        const Vec3 at = ground.WorldVertex(vertex) - kTown;
        if (std::abs(at.x) > 1.6f || at.z < kRampStart || at.z > kRampEnd + 1) continue;
        const float depth = kFloor * Clamp01((at.z - kRampStart) / (kRampEnd - kRampStart));
        tooth.transform().SetPosition(kTown + Vec3{at.x, depth + kBite, at.z});
        ground.Dig2(tooth.transform(), kBite);
        Tick();
    }
    MakeExcavator(kTown + Vec3{0, 0, -7});
    Hold("BigArm", -1, 1.5f); // The bucket is carried high, clear of the far wall.
    excavator->ReceiveInput("ChangeMode", -1);
    excavator->input->SetEnabled(true);
    excavator->controller->isActive = true;
    float lowest = kInfinity;
    // The bottom of its tracks, below the pivot, against the ground's height.
    const auto height = [&] { return excavator->transform().position().y - fleet::kPivotHeight - kTown.y; };
    const auto drive = [&](float throttle, const std::function<bool()>& until) {
        Named::SteeringEvent.Run("SteerY", throttle);
        const bool arrived = WaitUntil(
            [&] {
                lowest = std::min(lowest, height());
                return until();
            },
            20);
        Named::SteeringEvent.Run("SteerY", 0.0f);
        Wait(1);
        return arrived;
    };
    const auto along = [&] { return excavator->transform().position().z - kTown.z; };
    ASSERT_TRUE(drive(1, [&] { return along() > kRampEnd - 0.5f; })) << "down the ramp";
    EXPECT_NEAR(height(), kFloor, kTolerance) << "on the floor of the pit";
    ASSERT_TRUE(drive(-1, [&] { return along() < kRampStart - 2; })) << "and back up";
    EXPECT_NEAR(height(), 0, kTolerance);
    EXPECT_GT(lowest, kFloor - kTolerance) << "never below the ground";
}

} // namespace
} // namespace bw
