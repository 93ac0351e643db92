/*
 * Checks how two buildings dig in one pit mesh. The constructor waits for the pit to be ready and
 * then places two receivers whose cubes reach through it; a receiver takes part once its Init is
 * called. From then on each tracks the vertices under its own cube, while heights and locks are
 * kept in the shared pit, so digging by one is seen by the other. The tests look along the row z =
 * 0, where the left hole covers the columns -4 to 0 and the right one -1 to 3.
 */
#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "support/engine_test.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace bw {
namespace {

constexpr int kSide = 19;          ///< Vertices along each side of the pit, a metre apart.
constexpr float kHoleDepth = 2;    ///< Metres.
constexpr float kHoleSide = 5;     ///< Metres: each hole's cube.
constexpr float kAboveGround = 1;  ///< Metres from the pit up to a receiver's origin.

std::shared_ptr<Mesh> Grid() {
    auto mesh = std::make_shared<Mesh>();
    // Centred on the origin: 19 vertices a side run from -9 to 9, so whole metres fall on vertices
    // and At can work in integers.
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
            mesh->vertices.push_back({float(i) - float(kSide - 1) / 2, float(j) - float(kSide - 1) / 2, 0});
    for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
            const int corner = j * kSide + i;
            mesh->triangles.insert(mesh->triangles.end(),
                                   {corner, corner + kSide + 1, corner + kSide, corner, corner + 1, corner + kSide + 1});
        }
    return mesh;
}

std::shared_ptr<Mesh> UnitCube() {
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough to give the mesh the bounds of a cube; it has no triangles.
    mesh->vertices = {Vec3{-0.5f, -0.5f, -0.5f}, Vec3{0.5f, 0.5f, 0.5f}};
    return mesh;
}

/// A landmark's pit, and two buildings whose holes overlap in the columns x = -1 and 0.
class SharedPitTest : public EngineTest {
protected:
    SharedPitTest() {
        Object& site = Object::Create("Landmark");
        Object& ground = site.Child("Pit").Turned({-90, 0, 0});
        ground.Add<MeshRenderer>(Grid());
        BuildingGroundProxy& made = ground.Add<BuildingGroundProxy>();
        made.usePartingSystem = true;
        made.rotateGroundForDigging = false;
        made.maxHoleDepth = kHoleDepth;
        pit = made;
        // The receivers come after this wait, so the tests do not depend on how many frames the
        // pit takes to get ready.
        EXPECT_TRUE(WaitUntil([&] { return made.isReady; }, 1));
        // With a side of 5 the left hole spans x from -4.5 to 0.5 and the right one from -1.5 to
        // 3.5. The edges fall between vertices, so no vertex lies on a border.
        left = Receiver(site, "Left", -2);
        right = Receiver(site, "Right", 1);
    }

    /// A building whose dig is a receiver over the pit at that x, with the hole's undrawn cube.
    Ref<BuildingGroundProxyReceiver> Receiver(Object& site, const char* name, float x) {
        Object& part = site.Child(name);
        // The building sits on the parent and the dig on a child below it; the tests reach the
        // building through the receiver's build.
        part.Add<Building>();
        Object& dig = part.Child("Dig").Turned({-90, 0, 0});
        dig.transform().SetPosition({x, kAboveGround, 0});
        // The unit cube becomes 5 metres a side, so from its origin 1 metre up it reaches 1.5
        // metres below the pit's surface.
        dig.transform().SetLocalScale(kOne * kHoleSide);
        dig.Add<MeshRenderer>(UnitCube()).SetEnabled(false);
        BuildingGroundProxyReceiver& receiver = dig.Add<BuildingGroundProxyReceiver>();
        receiver.targetLayer = Physics::kDefaultMask;
        return receiver;
    }

    /// The vertex at that place in the plan, counted from the middle: local (x, y) is world (x, -z).
    static int At(int x, int z) { return (-z + kSide / 2) * kSide + (x + kSide / 2); }
    // Reads the local z, which the pit's turn makes the upward axis: 0 is untouched ground and a
    // dug vertex is negative. Both coordinates have to lie within -9 to 9; At(-4, 0), for example,
    // is 9 * 19 + 5 = 176.
    float Height(int x, int z) const { return pit->verts[std::size_t(At(x, z))].z; }

    Ref<BuildingGroundProxy> pit;
    Ref<BuildingGroundProxyReceiver> left, right;
};

TEST_F(SharedPitTest, TheFirstHoleStartsThePitAndEachHoleTracksItsOwnVerticesWhichOverlapsShare) {
    // The pit is ready by now but not yet started; the first receiver's Init does that.
    EXPECT_FALSE(pit->inited);
    left->Init();
    right->Init();
    // Until the pit has started it takes no dump and shows no hole.
    EXPECT_TRUE(pit->inited);
    EXPECT_TRUE(pit->IsUnlocked(Ground::kWholeGround));
    EXPECT_EQ(left->ground, pit);
    ASSERT_EQ(pit->listeners.size(), 2u);

    struct Case {
        int x;
        bool inLeft, inRight;
    };
    // One column for each situation: left hole, both shared columns, right hole, and 6, which lies
    // outside both. The pit's diggable vertices are the union of the two holes.
    for (const Case c : {Case{-4, true, false}, Case{-1, true, true}, Case{0, true, true}, Case{3, false, true},
                         Case{6, false, false}}) {
        EXPECT_EQ(left->trackingVerts.Contains(At(c.x, 0)), c.inLeft) << c.x;
        EXPECT_EQ(right->trackingVerts.Contains(At(c.x, 0)), c.inRight) << c.x;
        EXPECT_EQ(pit->diggableVerts.Contains(At(c.x, 0)), c.inLeft || c.inRight) << c.x;
    }
}

TEST_F(SharedPitTest, FinishingOneBuildingDeepensItsHolesAndLocksItsFootprintWhileResettingAnotherLevelsOnlyItsOwn) {
    left->Init();
    right->Init();
    // The footprint is set by hand to two columns inside the left hole, so that locked vertices
    // can be told from merely dug ones.
    left->build->buildingVerts = {std::uint16_t(At(-3, 0)), std::uint16_t(At(-2, 0))};

    left->Finish(false);

    EXPECT_TRUE(left->finished);
    EXPECT_EQ(Height(-4, 0), -kHoleDepth);
    EXPECT_EQ(Height(0, 0), -kHoleDepth) << "the shared part is dug for both";
    // Column 3 belongs to the right hole alone, so it keeps its level and stays unlocked.
    EXPECT_EQ(Height(3, 0), 0);
    EXPECT_FALSE(pit->IsUnlocked(At(-2, 0))) << "the finished building's footprint is no longer worked";
    EXPECT_TRUE(pit->IsUnlocked(At(3, 0)));
    EXPECT_TRUE(pit->IsUnlocked(Ground::kWholeGround));

    // Levels the columns -1 to 3, including the shared ones that the left building had dug; -4 is
    // outside that range and stays at -2.
    right->ResetTask(right->build);
    EXPECT_EQ(Height(0, 0), 0);
    EXPECT_EQ(Height(-4, 0), -kHoleDepth) << "the other hole keeps its depth";
    EXPECT_FALSE(pit->IsUnlocked(At(-2, 0))) << "a reset leaves the locks";
}

TEST_F(SharedPitTest, ALockedPitCollidesFlat) {
    left->Init();
    left->Finish(false);
    // Taken after the digging, so the ray starts 50 metres above the dug vertex. With a length of
    // 100 it reaches the surface whether that lies at -2 or at 0.
    const Vec3 over = pit->WorldVertex(At(-4, 0)) + kUp * 50;
    const std::optional<RaycastHit> dug = Physics::Raycast(over, kDown, 100, Physics::kDefaultMask, Triggers::Ignore);
    ASSERT_TRUE(dug);
    EXPECT_NEAR(dug->point.y, -kHoleDepth, 0.01);

    pit->LockGround();
    // The ray hits colliders, not the vertex heights, so they have to be brought up to date after
    // the lock and before the second cast.
    pit->UpdateColliders(true);
    const std::optional<RaycastHit> flat = Physics::Raycast(over, kDown, 100, Physics::kDefaultMask, Triggers::Ignore);
    ASSERT_TRUE(flat);
    EXPECT_NEAR(flat->point.y, 0, 0.01);
}

} // namespace
} // namespace bw
