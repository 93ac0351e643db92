#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/session/records/plot_data.h"
#include "pit_fixture.h"

namespace bw {
namespace {

constexpr int kPitSide = 15, kSlabSide = 9;
constexpr float kSlabHeight = 0.3f; ///< Of the old slab's top over the pit, in its own heights.

/// A site with a pit 14 m square, an old slab 8 m square over its middle, and the rolling step that follows.
class CrushingTest : public EngineTest {
protected:
    void MakeSite() {
        Object& site = Object::Create("Site").Hidden();
        site.Add<Building>().size = 6;
        Object& pitObject = site.Child("Pit").Turned({-90, 0, 0});
        pitObject.Add<MeshRenderer>(GridMesh(kPitSide, kPitSide));
        auto& ground = pitObject.Add<BuildingGround>();
        ground.usePartingSystem = true;
        ground.rotateGroundForDigging = false;
        pit = ground;

        auto mesh = GridMesh(kSlabSide, kSlabSide);
        for (Vec3& vertex : mesh->vertices) vertex.z = kSlabHeight;
        Object& slabObject = site.Child("OldSlab").Turned({-90, 0, 0});
        slabObject.Add<MeshRenderer>(mesh);
        auto& made = slabObject.Add<BulldozingGround>();
        made.usePartingSystem = true;
        slab = made;
        rolling = site.Child("Rolling").Add<RollingGround>();
        site.SetActive(true);
        ASSERT_TRUE(WaitUntil([&] { return pit->isReady && slab->isReady; }, 1));
    }
    static Vec3 Middle() { return {0, 0.5f, 0}; }

    Ref<BuildingGround> pit;
    Ref<BulldozingGround> slab;
    Ref<RollingGround> rolling;
};

TEST_F(CrushingTest, TheBreakerSinksTheSlabAroundItsPointAndDropsDebrisForTheRollerToTake) {
    MakeSite();
    EXPECT_FALSE(slab->Crush(Middle(), 1.1f, 0.3f)) << "before its step, the slab is whole";
    EXPECT_EQ(slab->crushedVerts, 0);

    slab->Init();
    pit->Init();
    EXPECT_FALSE(rolling->initWholeGround) << "the debris is what will be rolled";
    ASSERT_TRUE(slab->Crush(Middle(), 1.1f, 0.3f));
    const int crushed = slab->crushedVerts;
    EXPECT_GE(crushed, 4);
    EXPECT_EQ(slab->changedVertsInOther, int(slab->changedVertsList.size()));
    const int underMiddle = pit->GetClosestIndex2D({0, 0, 0});
    EXPECT_TRUE(slab->changedVertsList.Contains(underMiddle));
    EXPECT_GT(pit->verts[underMiddle].z, 0);

    // Again at the same place: the slab sinks to its floor, and the same debris is not counted twice.
    const int debris = slab->changedVertsInOther;
    for (int blow = 0; blow < 10; ++blow) slab->Crush(Middle(), 1.1f, 0.3f);
    EXPECT_EQ(slab->crushedVerts, crushed);
    EXPECT_EQ(slab->changedVertsInOther, debris);
    for (const Vec3& vertex : slab->verts) ASSERT_GE(vertex.z, -0.1f);
    EXPECT_LE(pit->verts[underMiddle].z, slab->maxDebrieHeight);

    slab->Finish(false);
    EXPECT_EQ(rolling->changedVerts, debris);
    EXPECT_EQ(rolling->changedVertsList.list(), slab->changedVertsList.list());
}

TEST_F(CrushingTest, ABlowRightOverAVertexBreaksItThoughNoOtherVertexLiesWithinItsRange) {
    MakeSite();
    slab->Init();
    pit->Init();
    // The breaker's blow reaches half a metre round, less than the slab's spacing: what lies under it breaks all the
    // same, or a slab meshed more coarsely than the blow would keep whole patches that no blow breaks.
    constexpr float kRange = 0.5f;
    ASSERT_LT(kRange, PitTest::kSpacing);
    const int under = slab->GetClosestIndex2D(Middle());
    const float before = slab->verts[std::size_t(under)].z;
    EXPECT_TRUE(slab->Crush(Middle(), kRange, 0.3f));
    EXPECT_EQ(slab->crushedVerts, 1);
    EXPECT_LT(slab->verts[std::size_t(under)].z, before);
    EXPECT_TRUE(slab->changedVertsList.Contains(pit->GetClosestIndex2D({0, 0, 0}))) << "its debris falls on the pit";
}

TEST_F(CrushingTest, ARestoreAppliesOnlyRecordsOfTheGroundsOwnSizes) {
    struct Case {
        const char* name;
        std::size_t pitHeights, slabHeights;
        bool appliesPit, appliesSlab;
    };
    for (const Case test : {Case{"both fit", kPitSide * kPitSide, kSlabSide * kSlabSide, true, true},
                            Case{"neither fits", 3, 7, false, false}}) {
        SCOPED_TRACE(test.name);
        MakeSite();
        PlotData record;
        record.groundVerts.assign(test.pitHeights, 0.2f);
        record.bulldozingGroundVerts.assign(test.slabHeights, 0);
        record.amountToRoll = 4;
        slab->LoadVariables(record);
        Tick(3);
        EXPECT_EQ(slab->changedVertsInOther, 4);
        EXPECT_EQ(pit->verts[0].z, test.appliesPit ? 0.2f : 0);
        EXPECT_EQ(slab->crushedVerts, test.appliesSlab ? kSlabSide * kSlabSide : 0);
        pit->object().parent()->Destroy();
        Tick();
    }
}

} // namespace
} // namespace bw
