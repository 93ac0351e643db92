/*
 * Checks what digging does to a pit: how it is split into parts, how deep the tools cut, how much
 * dirt they give back, how progress is measured and when the colliders follow. A test takes a
 * fresh pit from MakePit, names vertices by their offset from the middle with At and places the
 * tool with Over and Tooth. The bucket bites once a frame, so a second Dig2 on a pit needs a Tick
 * first.
 */
#include "pit_fixture.h"

namespace bw {
namespace {

constexpr float kUnitsPerMetre = 70;

TEST_F(PitTest, TheShorterSideHasThreePartsAndTheLongerAWholeMultiple) {
    struct Case {
        int columns, rows, partsX, partsY;
    };
    // The longer side gets three times a whole number of parts: 46 by 19 is about 2.4 times as
    // long as wide, yet its count is 9, not 7 or 8.
    for (const Case& plan : {Case{19, 19, 3, 3}, Case{37, 19, 6, 3}, Case{46, 19, 9, 3}, Case{19, 37, 3, 6}}) {
        SCOPED_TRACE(testing::Message() << plan.columns << " by " << plan.rows);
        const BuildingGround& ground = MakePit(plan.columns, plan.rows);
        EXPECT_EQ(ground.howManyPartsX, plan.partsX);
        EXPECT_EQ(ground.howManyPartsY, plan.partsY);
        for (int vertex = 0; vertex < ground.vertexCount(); ++vertex)
            ASSERT_FALSE(ground.GetPartIndex(vertex).empty()) << vertex;
        RemovePit();
    }
}

TEST_F(PitTest, TheHoleIsTheSquareUnderItsMarker) {
    const BuildingGround& ground = MakePit();
    EXPECT_EQ(ground.diggableVerts.size(), 49u);
    EXPECT_TRUE(ground.diggableVerts.Contains(At(3, -3)));
    EXPECT_FALSE(ground.diggableVerts.Contains(At(4, 0)));
}

TEST_F(PitTest, ABucketCutsAConeAsDeepAsItsRadiusAndYieldsSeventyUnitsAMetre) {
    BuildingGround& ground = MakePit();
    const float taken = ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);

    // The cone's surface lies at distance minus radius: -1.5 under the tooth, 1 - 1.5 = -0.5 a
    // metre away and 1.41 - 1.5, about -0.086, at the diagonal neighbours. Nine vertices move,
    // which gives (1.5 + 2 + 0.343) * 70, about 269 units.
    const float diagonal = 1.5f - std::sqrt(2.0f);
    EXPECT_NEAR(ground.verts[At(0, 0)].z, -1.5f, 1e-5f);
    EXPECT_NEAR(ground.verts[At(1, 0)].z, -0.5f, 1e-5f);
    EXPECT_NEAR(ground.verts[At(0, -1)].z, -0.5f, 1e-5f);
    EXPECT_NEAR(ground.verts[At(-1, 1)].z, -diagonal, 1e-5f);
    EXPECT_EQ(ground.verts[At(2, 0)].z, 0);
    EXPECT_NEAR(taken, (1.5f + 4 * 0.5f + 4 * diagonal) * kUnitsPerMetre, 1e-3f);
    EXPECT_NEAR(ground.currentDugAmount, taken, 1e-3f);
}

TEST_F(PitTest, AHeapYieldsItsDirtOnceHoweverItIsCut) {
    struct Case {
        float from, to, units;
    };
    // A heap counts twice: it is half as dense as the soil it was dug from.
    for (const Case cut : {Case{0.5f, 0.3f, 28}, Case{0.5f, -0.2f, 84}, Case{0, -0.3f, 21}, Case{-0.1f, -0.4f, 21},
                           Case{0.3f, 0, 42}, Case{0.2f, 0.4f, 0}}) {
        SCOPED_TRACE(testing::Message() << cut.from << " to " << cut.to);
        BuildingGround& ground = MakePit();
        ground.verts[At(0, 0)].z = cut.from;
        // A radius of half a spacing reaches one vertex, and the cone's tip is that far under the tooth.
        EXPECT_NEAR(ground.Dig2(Tooth(Over(At(0, 0), cut.to + 0.5f)), 0.5f), cut.units, 1e-3f);
        EXPECT_NEAR(ground.verts[At(0, 0)].z, std::min(cut.from, cut.to), 1e-5f);
        RemovePit();
    }
}

TEST_F(PitTest, TheBucketBitesOnceAFrameAndNeverIntoALockedPit) {
    BuildingGround& ground = MakePit();
    const auto bite = [&] { return ground.Dig2(Tooth(Over(At(0, 0), 0.5f)), 1); };
    EXPECT_GT(bite(), 0);
    EXPECT_EQ(bite(), 0);
    Tick();
    ground.verts[At(0, 0)].z = 0;
    EXPECT_GT(bite(), 0);

    Tick();
    // Puts the soil back, so that the zeros below come from the two locks and not from a place
    // already cut.
    ground.verts[At(0, 0)].z = 0;
    ground.LockGround();
    EXPECT_EQ(bite(), 0);
    ground.UnlockGround();
    ground.tmpemporaryLock = true;
    EXPECT_EQ(bite(), 0);
    EXPECT_EQ(ground.verts[At(0, 0)].z, 0);
}

TEST_F(PitTest, TheOutermostRingKeepsItsHeight) {
    BuildingGround& ground = MakePit();
    const int corner = At(9, 9);
    // At height 1 with a radius of 3 the cone would take the corner down to -2. The first vertex
    // inside the rim, 1.41 m away, does give way, to about -0.59.
    EXPECT_GT(ground.Dig2(Tooth(Over(corner, 1)), 3), 0);
    EXPECT_EQ(ground.verts[corner].z, 0);
    EXPECT_EQ(ground.verts[At(9, 7)].z, 0);
    EXPECT_EQ(ground.verts[At(6, 9)].z, 0);
    EXPECT_LT(ground.verts[At(8, 8)].z, 0);
}

TEST_F(PitTest, OnlyTheHoleCanBeDugBelowTheSurfaceWhereThatIsTheRule) {
    BuildingGround& ground = MakePit();
    ground.digOnlyInDesignatedPlaces = true;
    // A heap may be taken outside the hole too. The cone passes here at 0.5 - (1.5 - 1) = 0, so
    // the heap shrinks, while the soil at At(6, 0) stays although the cone reaches -1 there.
    ground.verts[At(6, 1)].z = 0.3f;
    ground.Dig2(Tooth(Over(At(6, 0), 0.5f)), 1.5f);
    EXPECT_EQ(ground.verts[At(6, 0)].z, 0);
    EXPECT_LT(ground.verts[At(6, 1)].z, 0.3f);
    Tick();
    ground.Dig2(Tooth(Over(At(3, 0), 0.5f)), 1.5f);
    EXPECT_LT(ground.verts[At(3, 0)].z, 0);
    EXPECT_EQ(ground.verts[At(4, 0)].z, 0);
}

TEST_F(PitTest, TheHoleIsDoneByTheShareOfItsDepthAndHeapsCountAgainstIt) {
    BuildingGround& ground = MakePit();
    const auto setHole = [&](float height) {
        for (const VertexIndex vertex : ground.diggableVerts) ground.verts[vertex].z = height;
    };
    setHole(-1);
    EXPECT_NEAR(ground.GetPercent(), 0.5f, 1e-5f);
    setHole(-3);
    EXPECT_NEAR(ground.GetPercent(), 1, 1e-5f);
    setHole(0.1f);
    EXPECT_EQ(ground.GetPercent(), 0);
    setHole(-2);
    ground.verts[At(0, 0)].z = 2; // A heap in the hole undoes more than its own vertex.
    // 48 vertices 2 m deep make 96, the heap takes off 2, and 94 out of 49 * 2 = 98 is 47/49.
    EXPECT_NEAR(ground.GetPercent(), 47.0f / 49, 1e-5f);
    ground.maxHoleDepth = 0;
    EXPECT_EQ(ground.GetPercent(), 0);
}

TEST_F(PitTest, APitWithoutAHoleIsMeasuredOverAllItsVerticesAndHeapsCountNothing) {
    BuildingGround& ground = MakePit();
    ground.diggableVerts.Clear();
    for (Vec3& vertex : ground.verts) vertex.z = 1;
    ground.verts[0].z = -2;
    // The one dug vertex gives 2 m out of 361 * 2 m, or 1/361. Subtracting the other 360 heaps, as
    // inside a hole, would leave nothing.
    EXPECT_NEAR(ground.GetPercent(), 1.0f / float(ground.vertexCount()), 1e-6f);
}

TEST_F(PitTest, APartColliderFollowsItsMeshWithinTheTickOfTheDig) {
    BuildingGround& ground = MakePit();
    ASSERT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(0, 1e-3f)));
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    Tick();
    EXPECT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(-1.5f, 1e-3f)));
    // At a seam of parts too.
    const int seam = At(-3, -3);
    ground.Dig2(Tooth(Over(seam, 0)), 1.5f);
    Tick();
    EXPECT_THAT(ColliderHeightAt(seam), testing::Optional(testing::FloatNear(ground.verts[seam].z, 1e-3f)));
}

TEST_F(PitTest, ALockedPitCollidesFlatUntilItIsOpenedAgain) {
    BuildingGround& ground = MakePit();
    ground.Dig2(Tooth(Over(At(0, 0), 0)), 1.5f);
    Tick();
    ground.LockGround();
    ground.UpdateColliders(true);
    // Only the colliders are flat: the vertices keep their depth under the lock, which is why -1.5
    // is back after unlocking without another dig.
    EXPECT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(0, 1e-3f)));
    ground.UnlockGround();
    ground.UpdateColliders(true);
    EXPECT_THAT(ColliderHeightAt(At(0, 0)), testing::Optional(testing::FloatNear(-1.5f, 1e-3f)));
}

TEST_F(PitTest, OlderToolsDigAndRaiseTheNearestVertexByTheirSteps) {
    BuildingGround& ground = MakePit();
    ground.Dig(Over(At(2, 1), 0.2f), 10);
    EXPECT_NEAR(ground.verts[At(2, 1)].z, -10 * ground.stepDepthSize, 1e-6f);
    ground.Revers(Over(At(2, 1), 0.2f), 25.0f);
    EXPECT_NEAR(ground.verts[At(2, 1)].z, 15 * ground.stepDepthSize, 1e-6f);

    const float next = ground.Dig(Over(At(0, 0), 0), Over(At(8, 8), 0), 1, 40, -5, 2);
    EXPECT_EQ(next, 0.5f); // The nearest vertex lay at the surface.
    // Exactly the units of this call, so the two single-vertex calls before it left nothing in the
    // dug amount.
    EXPECT_NEAR(ground.currentDugAmount, 40, 1e-3f);
    EXPECT_LT(ground.verts[At(0, 0)].z, 0);
}

} // namespace
} // namespace bw
