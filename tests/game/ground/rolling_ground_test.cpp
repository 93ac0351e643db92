#include "engine/physics/collider.h"
#include "game/construction/building/building.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/session/records/plot_data.h"
#include "pit_fixture.h"

namespace bw {
namespace {

constexpr int kSide = 15;           ///< Vertices along each edge of the pit, a metre apart.
constexpr float kSquareHalf = 4.5f; ///< The building's size: the rolling square reaches this far from the middle.

/// A site whose pit is a grid 14 m square, with a rolling step in its middle. The pit's local z is the world's up.
class RollingTest : public EngineTest {
protected:
    /// The pit has not yet linked its vertices when this returns.
    RollingGround& MakeSite() {
        Object& site = Object::Create("Site").Hidden();
        site.Add<Building>().size = kSquareHalf;
        Object& pitObject = site.Child("Pit").Turned({-90, 0, 0});
        pitObject.Add<MeshRenderer>(GridMesh(kSide, kSide));
        auto& made = pitObject.Add<BuildingGround>();
        made.usePartingSystem = true;
        made.rotateGroundForDigging = false;
        made.fillDiggableVerts = true;
        pit = made;
        rolling = site.Child("Rolling").Add<RollingGround>();
        site.SetActive(true);
        return *rolling;
    }
    void WaitForPit() {
        ASSERT_TRUE(WaitUntil([&] { return pit->isReady; }, 1));
        pit->Init();
    }
    int Raised() const {
        return int(std::ranges::count_if(pit->verts, [](Vec3 vertex) { return vertex.z > 0; }));
    }
    /// A machine's box of a half size around a world point, level with the pit.
    const Transform& Box(Vec3 at) {
        if (!box_) box_ = Object::Create("Box");
        box_->transform().SetPosition(at);
        return box_->transform();
    }

    Ref<BuildingGround> pit;
    Ref<RollingGround> rolling;

private:
    Ref<Object> box_;
};

TEST_F(RollingTest, TheStepRaisesBumpsInsideItsSquareAndAPassFlattensOnlyWhatLiesUnderTheMachine) {
    RollingGround& step = MakeSite();
    WaitForPit();
    step.Init();
    // 9 by 9 vertices lie within the square, and none of them on the pit's rim.
    EXPECT_EQ(step.changedVerts, 81);
    EXPECT_EQ(Raised(), 81);
    for (const VertexIndex vertex : step.changedVertsList) {
        ASSERT_GE(pit->verts[vertex].z, step.minOffset);
        ASSERT_LE(pit->verts[vertex].z, step.maxOffset);
    }
    EXPECT_FALSE(pit->IsUnlocked(step.changedVertsList.list().front())) << "no digging in the bumps";

    const Bounds reach{{}, {1.1f, 1, 1.1f}};
    const float before = [&] {
        float sum = 0;
        for (const Vec3& vertex : pit->verts) sum += vertex.z;
        return sum;
    }();
    EXPECT_EQ(step.Roll(Vec3{20, 0, 20}, {}, reach, Box({20, 0, 20})), 0) << "nothing raised under the machine";

    const float taken = step.Roll(Vec3{0, 0, 0}, {}, reach, Box({0, 0, 0}));
    float after = 0;
    for (const Vec3& vertex : pit->verts) after += vertex.z;
    EXPECT_NEAR(taken, (before - after) * pit->heightToQuantityCoversion, 1e-3f);
    EXPECT_EQ(step.rolled, 9) << "the 3 by 3 vertices under the box";
    EXPECT_EQ(Raised(), 81 - 9);
    EXPECT_EQ(step.rolledQuantity, taken);

    step.Finish(true);
    EXPECT_EQ(step.rolled, 81);
    EXPECT_TRUE(pit->IsUnlocked(step.changedVertsList.list().front()));
}

TEST_F(RollingTest, ARestoreKeepsTheSavedBumpsAndTheProgressAndRoughensNothingMore) {
    RollingGround& step = MakeSite();
    // The step begins before the pit is ready, and its record arrives at once: the record wins.
    step.Init();
    PlotData record;
    record.groundVerts.assign(kSide * kSide, 0);
    for (int vertex = 0; vertex < 5; ++vertex) record.groundVerts[(kSide / 2) * kSide + 5 + vertex] = 0.1f;
    record.amountToRoll = 20;
    record.stats.dirtRolled = 70;
    step.LoadVariables(record);
    WaitForPit();
    Tick(3);
    EXPECT_EQ(Raised(), 5);
    EXPECT_EQ(step.changedVerts, 20);
    EXPECT_EQ(step.rolled, 15) << "what is no longer raised was rolled before the save";
    EXPECT_EQ(step.rolledQuantity, 70);
    EXPECT_TRUE(step.loaded);
}

} // namespace
} // namespace bw
