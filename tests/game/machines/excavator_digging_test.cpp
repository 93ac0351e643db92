#include "engine/physics/rigidbody.h"
#include "excavator_fixture.h"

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

TEST_F(ExcavatorTest, TheMachineSinksWithThePitUnderItAndNeverFallsThrough) {
    constexpr float kDepth = 0.8f, kTolerance = 0.1f; // Metres.
    BuildingGround& ground = MakePit();
    MakeExcavator(kTown);
    excavator->ReceiveInput("ChangeMode", -1); // Free to move, with its own weight.
    const float standing = excavator->transform().position().y;
    EXPECT_NEAR(standing, kTown.y, kTolerance);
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
    const float height = excavator->transform().position().y - kTown.y;
    EXPECT_GT(height, -kDepth - kTolerance) << "never below the floor of the hole";
    EXPECT_LT(height, -kDepth * 0.5f) << "it sank with the soil";
    EXPECT_TRUE(IsFinite(excavator->transform().position()));
}

} // namespace
} // namespace bw
