/*
 * Knocks down an old slab above a pit, blow by blow, and checks both grounds. MakeSlab lays a 5 by
 * 5 slab at height 0.3 and links it to the pit from the base fixture, so MakePit is called first.
 * Each Crush works on the slab vertex nearest the point and may raise debris on the pit vertex
 * beneath it.
 */
#include "game/ground/ground_colors.h"
#include "game/ground/legacy/bulldozing.h"
#include "game/ground/pit_fixture.h"

namespace bw {
namespace {

constexpr float kSlabHeight = 0.3f; ///< Of the slab's top, in its own heights.

class BulldozingTest : public PitTest {
protected:
    Bulldozing& MakeSlab() {
        auto mesh = GridMesh(5, 5);
        for (Vec3& vertex : mesh->vertices) vertex.z = kSlabHeight;
        Object& slabObject = Object::Create("OldSlab").Turned({-90, 0, 0}).Hidden();
        slabObject.Add<MeshRenderer>(mesh);
        auto& ground = slabObject.Add<BuildingGround>();
        ground.usePartingSystem = true;
        ground.rotateGroundForDigging = false;
        auto& step = slabObject.Add<Bulldozing>();
        step.otherGround = pit;
        slabObject.SetActive(true);
        // step.ground is filled in after activation, not here; the test dereferences it, so it
        // must be set before MakeSlab returns.
        EXPECT_TRUE(WaitUntil([&] { return ground.isReady && step.ground; }, 1));
        ground.Init();
        return step;
    }
};

TEST_F(BulldozingTest, EachBlowSinksTheNearestSlabVertexAndRaisesRedDebrisBelowUntilTheSlabIsDown) {
    MakePit();
    Bulldozing& step = MakeSlab();
    BuildingGround& slab = *step.ground;
    const Vec3 point{0, 0.5f, 0};
    const int hit = slab.GetClosestIndex(point);
    const int below = pit->GetClosestIndex2D(point);

    step.Crush(point, nullptr, 0.2f);
    EXPECT_NEAR(slab.verts[hit].z, kSlabHeight - 0.2f, 1e-5f);
    EXPECT_EQ(slab.vertColors[hit], ground_colors::kCrushed);
    for (const VertexIndex neighbour : slab.vertsLinks[hit])
        EXPECT_EQ(slab.vertColors[neighbour], ground_colors::kCracked);
    EXPECT_EQ(pit->vertColors[below], ground_colors::kCrushed);
    const float debris = pit->verts[below].z;
    EXPECT_GE(debris, 0.03f);
    EXPECT_LE(debris, 0.05f);

    // The first blow left 0.3 - 0.2 = 0.1, so this one ends below 0.
    step.Crush(point, nullptr, 0.2f); // down past its base, to the lowest it may go
    EXPECT_LT(slab.verts[hit].z, 0);
    const float settled = pit->verts[below].z;
    step.Crush(point, nullptr, 0.2f);
    EXPECT_EQ(pit->verts[below].z, settled) << "a slab vertex at its base gives no more debris";
}

} // namespace
} // namespace bw
