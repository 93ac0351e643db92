/*
 * Checks how dirt goes back into a pit and how a pit is ploughed, finished, reset, saved and
 * restored. Most dumping tests compare the sum of all heights before and after with the units the
 * call says it placed, so dirt that vanished or appeared from nowhere would show. Finishing and
 * loading run on after their call returns, so those tests wait for taskFinished or loaded before
 * they read the result.
 */
#include "game/ground/pit/digging_finish_trigger.h"
#include "game/session/records/plot_data.h"
#include "pit_fixture.h"

namespace bw {
namespace {

constexpr float kUnitsPerMetre = 70;

// The sum is signed, in metres. Times kUnitsPerMetre it gives units of dirt only while no vertex
// stands above the surface, because heaps are half as dense.
float SumOfHeights(const BuildingGround& ground) {
    float sum = 0;
    for (const Vec3& vertex : ground.verts) sum += vertex.z;
    return sum;
}

TEST_F(PitTest, AFillFirstDumpFillsTheDugPlacesBeforeItHeapsNearTheDrop) {
    BuildingGround& ground = MakePit();
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    const float dug = ground.currentDugAmount;
    const float lowest = ground.verts[At(0, 0)].z;

    const float quantity = 100;
    const float next = ground.Revers(Over(At(0, 0), 5), Over(At(8, 8), 0), 1, quantity, 5, 2);
    // A positive answer means that the whole load found room. Zero or less is minus the units
    // placed, which AmountPlaced turns back into a plain amount.
    EXPECT_GE(next, 1);
    EXPECT_GT(ground.verts[At(0, 0)].z, lowest);
    // The sum before the dump is worked out from the dug amount: the pit was flat, so each metre
    // cut gave 70 units and the sum stood at -dug / 70.
    EXPECT_NEAR(SumOfHeights(ground) - (-dug / kUnitsPerMetre), quantity * ground.stepDepthSize, 1e-4f);
    EXPECT_NEAR(ground.currentDugAmount, dug - quantity, 1e-3f);
    // The load stays within its radius of 2. The extra 0.01 keeps rounding from failing vertices
    // exactly 2 m away.
    for (int vertex = 0; vertex < ground.vertexCount(); ++vertex)
        if (PlanDistance(ground.verts[vertex], ground.verts[At(0, 0)]) > 2.01f) {
            ASSERT_EQ(ground.verts[vertex].z, 0) << vertex;
        }
}

TEST_F(PitTest, AFillFirstDumpStaysUnderItsCeilingAndSaysWhatItPlaced) {
    BuildingGround& ground = MakePit();
    // The ceiling is the ground's own height, so nothing can rise.
    const float answer = ground.Revers(Over(At(0, 0), 3), Over(At(8, 8), 0), 1, 50, 0, 3);
    EXPECT_LE(answer, 0);
    EXPECT_EQ(AmountPlaced(answer, 50), 0);
    EXPECT_EQ(SumOfHeights(ground), 0);

    // A low ceiling takes some and refuses the rest.
    const float partly = ground.Revers(Over(At(0, 0), 3), Over(At(8, 8), 0), 1, 500, 0.05f, 3);
    ASSERT_LT(partly, 0);
    EXPECT_NEAR(SumOfHeights(ground), -partly * ground.stepDepthSize, 1e-4f);
    for (const Vec3& vertex : ground.verts) ASSERT_LE(vertex.z, 0.05f + 1e-5f);
}

TEST_F(PitTest, SpreadDirtRaisesHeapsByHalfWhatItCostsAndTheHoleByAllOfIt) {
    struct Case {
        float startHeight, risePerUnit;
    };
    // Both starts lie far enough from the surface that no vertex crosses it, so one rate holds for
    // the whole dump. Even all 20 units on a single vertex would raise it by 20 / 70, about 0.29
    // m, from -0.5 to -0.21.
    for (const Case spread : {Case{-0.5f, 1 / kUnitsPerMetre}, Case{0.5f, 0.5f / kUnitsPerMetre}}) {
        SCOPED_TRACE(spread.startHeight);
        BuildingGround& ground = MakePit();
        for (Vec3& vertex : ground.verts) vertex.z = spread.startHeight;
        const float before = SumOfHeights(ground);
        const float dug = ground.currentDugAmount;

        const float quantity = 20;
        const float answer = ground.Revers2(Over(At(0, 0), 1), Over(At(0, 0), 0), quantity, 1.5f, {}, 0);
        const float placed = AmountPlaced(answer, quantity);
        EXPECT_GT(placed, 0);
        EXPECT_NEAR(SumOfHeights(ground) - before, placed * spread.risePerUnit, 1e-4f);
        // Nothing was dug from this pit, so the amount goes below zero here: it is not held at 0.
        EXPECT_NEAR(ground.currentDugAmount, dug - placed, 1e-3f);
        RemovePit();
    }
}

TEST_F(PitTest, TheSpreadingDumpRefusesALockedPit) {
    BuildingGround& ground = MakePit();
    ground.LockGround();
    EXPECT_EQ(ground.Revers2(Over(At(0, 0), 1), Over(At(0, 0), 2), 20, 1.5f, {}, 0), 0);
    EXPECT_EQ(SumOfHeights(ground), 0);
}

TEST_F(PitTest, ThePloughScrapesEachVertexOnce) {
    BuildingGround& ground = MakePit();
    ground.plowStrength = 0;
    const float taken = ground.Plow(Over(At(0, 0), 0), 1.1f);
    // A radius of 1.1 takes in the middle vertex and its four neighbours a metre away, but not the
    // diagonal ones at 1.41, hence 5.
    EXPECT_NEAR(taken, 5 * ground.plowMaxOffset * kUnitsPerMetre, 1e-3f);
    EXPECT_NEAR(ground.verts[At(1, 0)].z, -ground.plowMaxOffset, 1e-6f);
    EXPECT_EQ(ground.vertColors[At(1, 0)], BuildingGround::plowColor);
    EXPECT_EQ(ground.Plow(Over(At(0, 0), 0), 1.1f), 0);
    EXPECT_NEAR(ground.verts[At(1, 0)].z, -ground.plowMaxOffset, 1e-6f);
}

TEST_F(PitTest, TheHoleToDigIsShownGreen) {
    BuildingGround& ground = MakePit();
    Tick();
    EXPECT_EQ(ground.vertColors[At(0, 0)], ground_colors::kToDig);
    EXPECT_EQ(ground.vertColors[At(5, 0)], ground_colors::kUntouched);
}

TEST_F(PitTest, FinishingCutsTheHoleCleanLevelsTheRestAndLocksThePit) {
    for (const bool twoSteps : {false, true}) {
        SCOPED_TRACE(twoSteps);
        BuildingGround& ground = MakePit();
        ground.twoStepFallof = twoSteps;
        ground.verts[At(6, 6)].z = 0.4f;
        ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
        ground.Finish(false);
        ASSERT_TRUE(WaitUntil([&] { return ground.taskFinished; }, 1));

        EXPECT_EQ(ground.verts[At(0, 0)].z, -kHoleDepth);
        // With two steps the rim stops at 0.6 * 2 = 1.2 m, while the middle goes down the full 2
        // m.
        EXPECT_EQ(ground.verts[At(3, 0)].z, twoSteps ? -0.6f * kHoleDepth : -kHoleDepth); // On the rim.
        EXPECT_EQ(ground.verts[At(4, 0)].z, 0);
        EXPECT_EQ(ground.verts[At(6, 6)].z, 0);
        EXPECT_FALSE(ground.IsUnlocked(BuildingGround::kWholeGround));
        RemovePit();
    }
}

TEST_F(PitTest, AHoleIsFinishedOnlyOnceNothingStandsInIt) {
    BuildingGround& ground = MakePit();
    auto& trigger = Object::Create("Finish trigger").Add<DiggingFinishTrigger>();
    ground.dft = trigger;
    Object& parked = Object::Create("Parked");
    parked.Add<BoxCollider>();
    trigger.canFinish.Add(parked);

    // Asked only once: the request stays pending while the hole is occupied and goes through later
    // without a second call.
    ground.Finish(false);
    Wait(0.2f);
    EXPECT_FALSE(ground.taskFinished);
    // Switched off where it stands, it never reports leaving.
    parked.SetActive(false);
    EXPECT_TRUE(WaitUntil([&] { return ground.taskFinished; }, 1));
}

TEST_F(PitTest, AResetPitIsFlatUpToItsCollidersAtOnce) {
    BuildingGround& ground = MakePit();
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    Tick();
    // Locked first to show that the reset also unlocks. No Tick comes between the reset and the
    // ray, so the colliders must be flat when ResetTask returns.
    ground.LockGround();
    ground.ResetTask(nullptr);
    EXPECT_TRUE(ground.IsUnlocked(BuildingGround::kWholeGround));
    EXPECT_EQ(SumOfHeights(ground), 0);
    EXPECT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(0, 1e-3f)));
}

TEST_F(PitTest, LevellingTheHoleLeavesThePitAsOneFlatBox) {
    BuildingGround& ground = MakePit();
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    // A heap outside the hole, which the levelling has to leave alone.
    ground.verts[At(6, 0)].z = 0.5f;
    ground.FlatenDiggableSurface();
    Tick();
    EXPECT_EQ(ground.verts[At(0, 0)].z, 0);
    EXPECT_EQ(ground.verts[At(6, 0)].z, 0.5f);
}

TEST_F(PitTest, ASavedPitComesBackWithItsHeightsAndItsDugAmount) {
    BuildingGround& ground = MakePit();
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    ground.verts[At(6, 0)].z = 0.5f;
    PlotData record;
    record.groundVerts = ground.Heights();
    record.amountOfDirtDug = ground.currentDugAmount;
    // The record must be complete by now, since `ground` refers to a pit that is gone after this
    // call.
    RemovePit();

    BuildingGround& restored = MakePit();
    restored.LoadVariables(record);
    ASSERT_TRUE(WaitUntil([&] { return restored.loaded; }, 1));
    EXPECT_EQ(restored.Heights(), record.groundVerts);
    EXPECT_EQ(restored.currentDugAmount, record.amountOfDirtDug);
    EXPECT_EQ(restored.lastDugAmount, record.amountOfDirtDug); // Announced before the save already.
    Tick();
    EXPECT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(-1.5f, 1e-3f)));
}

TEST_F(PitTest, HeightsOfAnotherPitAreNeverApplied) {
    BuildingGround& ground = MakePit();
    PlotData record;
    // One height fewer than the pit has vertices. Such a record is refused as a whole, so `loaded`
    // stays false too.
    record.groundVerts.assign(ground.verts.size() - 1, -1);
    ground.LoadVariables(record);
    Wait(0.2f);
    EXPECT_FALSE(ground.loaded);
    EXPECT_EQ(SumOfHeights(ground), 0);
}

} // namespace
} // namespace bw
