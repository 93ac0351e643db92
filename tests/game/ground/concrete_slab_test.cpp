/*
 * Exercises a concrete slab through pouring, locking, ending a contract, restoring and finishing
 * early. MakeSlab builds an 11 by 11 grid and normally waits until the slab is ready; Pour then
 * drops concrete over the middle vertex of the latest slab made. Heights are read from verts,
 * while the mesh colours and the percentages report how full the slab is. The product is created
 * once per test and shared by all the slabs the test makes.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "pit_fixture.h"

namespace bw {
namespace {

constexpr int kSide = 11; ///< Vertices along each edge, a metre apart.

/// A slab of a regular grid on its own, the pit's way up: local (x, y, z) lies at world (x, z, -y).
class SlabTest : public EngineTest {
protected:
    ConcreteGround& MakeSlab(bool waitForLinks = true) {
        Object& object = Object::Create("Slab").Hidden().Turned({-90, 0, 0});
        const auto mesh = GridMesh(kSide, kSide);
        object.Add<MeshRenderer>(mesh);
        object.Add<MeshCollider>(mesh);
        auto& made = object.Add<ConcreteGround>();
        made.allVertsAvailable = true;
        if (!concrete) concrete = Resources::Add<Product>("Products/Concrete");
        made.product = concrete;
        made.finalMesh = object.Child("Finished");
        slab = made;
        object.SetActive(true);
        // The slab becomes ready some time after it is switched on; a test that needs to act
        // before that passes false.
        if (waitForLinks) {
            EXPECT_TRUE(WaitUntil([&] { return made.isReady; }, 1));
        }
        return made;
    }

    // With 11 vertices a side this is 5 * 11 + 5 = 60, the exact centre.
    static int Middle() { return (kSide / 2) * kSide + kSide / 2; }
    Vec3 Over(int vertex) const { return slab->WorldVertex(vertex) + Vec3{0, 2, 0}; }
    // Revers takes the radius by reference and may change it, so every pour starts from a fresh 1.
    // A truckLitres of -1 sets no limit.
    float Pour(float dropSpeed = 10, float truckLitres = -1) {
        float radius = 1;
        return slab->Revers(Over(Middle()), {}, dropSpeed, radius, Ref<Collider>(), truckLitres);
    }

    Ref<ConcreteGround> slab;
    Ref<Product> concrete;
};

TEST_F(SlabTest, AFirstPourRaisesTheCentreOnlyAndAFullHeapIsAConeThatStopsTakingConcrete) {
    ConcreteGround& ground = MakeSlab();
    float radius = 0.3f;
    const float first = ground.Revers(Over(Middle()), {}, 1, radius, Ref<Collider>(), -1);
    EXPECT_FLOAT_EQ(ground.verts[Middle()].z, 0.002f);
    EXPECT_NEAR(first, 0.002f * CementParentGround::literToMeterConverter, 1e-5f) << "a metre between vertices";
    EXPECT_EQ(radius, 1) << "20 times a rise of 0.002 m is below the smallest radius";
    EXPECT_EQ(ground.receivedCargo, 0) << "only the centre rose";

    float litres = first;
    // The cap of 2000 pours ends the loop if the heap never fills, and the assertion after it then
    // fails. The first pour took litres while receivedCargo stayed at 0, so the sum kept here is
    // an upper bound for it and not an equal.
    for (int pour = 0; pour < 2000 && ground.GetPointPerent(Over(Middle())) < 1; ++pour) litres += Pour();
    ASSERT_FLOAT_EQ(ground.GetPointPerent(Over(Middle())), 1);
    EXPECT_EQ(ground.GetPointPerent(ground.WorldVertex(0)), 0) << "a corner is out of reach";
    EXPECT_GT(ground.receivedCargo, 0);
    EXPECT_LE(ground.receivedCargo, litres);
    EXPECT_EQ(ground.mesh->colors[Middle()], Color::Bytes(255, 255, 255, 255));
    EXPECT_EQ(ground.mesh->colors[0], Color::Bytes(0, 0, 0, 255)) << "untouched";

    // Each ring of the cone stands lower than the one inside it, and none rises above the top.
    for (int ring = 1; ring < kSide / 2; ++ring)
        EXPECT_LT(ground.verts[Middle() + ring].z, ground.verts[Middle() + ring - 1].z) << ring;
    for (const Vec3& vertex : ground.verts) ASSERT_LE(vertex.z, ground.maxHeapHeight);

    // The top is reached: more pours take less and less, and the centre stays where it is.
    const float top = ground.verts[Middle()].z;
    float late = 0;
    for (int pour = 0; pour < 500; ++pour) late = Pour();
    EXPECT_LT(late, first);
    EXPECT_EQ(ground.verts[Middle()].z, top);
}

TEST_F(SlabTest, APourTakesNoMoreThanTheTruckHasBeyondOneVertexAndRefusesWhereItCannotWork) {
    ConcreteGround& ground = MakeSlab();
    for (int pour = 0; pour < 5; ++pour) Pour();
    // Measures a free pour and then puts the heights back, so the limited pour below starts from
    // the same shape and the two can be compared.
    const float unlimited = [&] {
        const std::vector<Vec3> before = ground.verts;
        const float taken = Pour();
        ground.verts = before;
        return taken;
    }();
    const float limit = unlimited / 4;
    const float taken = Pour(10, limit);
    // The last vertex raised may carry the total past the limit, so the take is at least the limit
    // and not exactly it.
    EXPECT_GE(taken, limit);
    EXPECT_LT(taken, unlimited);

    float radius = 1;
    EXPECT_EQ(ground.Revers(Over(0) + Vec3{-20, 0, 0}, {}, 10, radius, Ref<Collider>(), -1), Ground::kNoWork)
        << "out of reach";
    ground.LockGround();
    EXPECT_EQ(Pour(), Ground::kNoWork);
    ground.UnlockGround();
    // The lock was released just before, so this refusal comes from the flag alone.
    ground.tmpemporaryLock = true;
    EXPECT_EQ(Pour(), Ground::kNoWork);
}

TEST_F(SlabTest, AContractsEndTakesBackOnlyTheAllowanceOfAStartedSlabThatWasNotPoured) {
    struct Case {
        const char* name;
        bool begun, finished;
        float share;
        int stock, left;
    };
    // The numbers imply an allowance of 6: at half poured 3 go, 10 to 7; at nothing poured all 6
    // go, 10 to 4. With only 2 in stock the amount stops at 0 instead of turning negative.
    const Case cases[] = {
        {"half poured", true, false, 0.5f, 10, 7},
        {"fully poured", true, false, 1, 10, 10},
        {"not poured", true, false, 0, 10, 4},
        {"never begun", false, false, 0, 10, 10},
        {"finished before a reload", true, true, 0, 10, 10},
        {"less stock than owed", true, false, 0, 2, 0},
    };
    GameController& session = Object::Create("Session").Add<GameController>();
    session.currentProfile = std::make_shared<Profile>();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ConcreteGround& ground = MakeSlab();
        auto stock = std::make_shared<ProductData>(ground.product, test.stock);
        session.currentProfile->products = {stock};
        if (test.begun) ground.Init();
        if (test.finished) ground.Finish(false);
        ground.percentage = test.share;
        ground.QuestEnd();
        EXPECT_EQ(stock->amount, test.left);
        ground.object().Destroy();
        Tick();
    }
}

TEST_F(SlabTest, ARestoreClampsToTheTopAndReportsTheShareOfTheSavedHeights) {
    ConcreteGround& ground = MakeSlab();
    PlotData record;
    record.concreteVerts.assign(kSide * kSide, 0);
    for (int vertex = 0; vertex < kSide; ++vertex) record.concreteVerts[vertex] = 3; // One row, far above the top.
    record.currentPhaseCementUsed = 120;
    ground.LoadVariables(record);
    ASSERT_TRUE(WaitUntil([&] { return ground.loaded && ground.isReady; }, 1));
    Tick();
    EXPECT_EQ(ground.receivedCargo, 120);
    EXPECT_FLOAT_EQ(ground.verts[0].z, ground.maxHeapHeight);
    // One row of 11 out of 121 vertices at the top gives 11 / 121 = 1 / 11.
    EXPECT_NEAR(ground.percentage, 1.f / kSide, 1e-5f);
    EXPECT_EQ(ground.mesh->colors[0], Color::Bytes(255, 255, 255, 255));
    EXPECT_EQ(ground.mesh->colors[Middle()], Color::Bytes(127, 127, 127, 127));
}

TEST_F(SlabTest, ASlabFinishedBeforeItStartedStaysFinished) {
    ConcreteGround& ground = MakeSlab(false);
    // Called while the slab is still starting up; the wait then lets start-up run on, and it must
    // not undo the finish.
    ground.Finish(true);
    Wait(0.2f);
    EXPECT_FALSE(ground.CanBeWorked());
    EXPECT_FALSE(ground.Get<MeshRenderer>()->enabled());
    EXPECT_TRUE(ground.finalMesh->activeSelf());
    EXPECT_EQ(Pour(), Ground::kNoWork);
}

} // namespace
} // namespace bw
