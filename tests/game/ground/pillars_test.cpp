/*
 * Fills concrete pillars one at a time, choosing the pillar by the box collider handed to Revers.
 * The mesh holds two separate caps, which the ground sorts into groups of vertices; a pour lifts a
 * whole group at once. Litres, heights and percentages are compared as one pillar is filled to the
 * top while the other stays empty. The last test finishes the pillars before they have started.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/concrete/pillars_ground.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr float kWidth = 0.5f; ///< Of a pillar, and the spacing of its vertices.
constexpr float kApart = 3;    ///< Metres between the two pillars' middles.

/// Two pillars' flat caps at height 0, each a square of 3 by 3 vertices, side by side along local x.
std::shared_ptr<Mesh> Caps() {
    auto mesh = std::make_shared<Mesh>();
    // Middles at -1.5 and 1.5 with caps 0.5 wide leave a gap of 2.5 m, and no triangle crosses it.
    for (const float middle : {-kApart / 2, kApart / 2}) {
        const int first = Count(mesh->vertices);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                mesh->vertices.push_back({middle + float(i - 1) * kWidth / 2, float(j - 1) * kWidth / 2, 0});
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int c = first + j * 3 + i;
                mesh->triangles.insert(mesh->triangles.end(), {c, c + 4, c + 3, c, c + 1, c + 4});
            }
    }
    return mesh;
}

class PillarsTest : public EngineTest {
protected:
    PillarsGround& MakePillars() {
        Object& object = Object::Create("Pillars").Hidden().Turned({-90, 0, 0});
        object.Add<MeshRenderer>(Caps());
        auto& made = object.Add<PillarsGround>();
        // This is 0.25, the same spacing that Caps gives its vertices.
        made.spaceBetweenVerts = kWidth / 2;
        made.collidersContainer = object.Child("Boxes");
        for (const float middle : {-kApart / 2, kApart / 2})
            made.hitColliders.push_back(
                made.collidersContainer->Child("Box").At({middle, 0, 0}).Add<BoxCollider>(Vec3{kWidth, kWidth, 0.1f}));
        made.finishedObject = object.Child("Finished");
        pillars = made;
        object.SetActive(true);
        return made;
    }
    // The points stay at their defaults because the box alone picks the pillar.
    float Pour(int box, float litres = 10) {
        float radius = 1;
        return pillars->Revers({}, {}, litres, radius, Ref<Collider>(pillars->hitColliders[box]), -1);
    }

    Ref<PillarsGround> pillars;
};

TEST_F(PillarsTest, APourRaisesTheWholePillarItsBoxHoldsUpToItsTopAndNoFurther) {
    PillarsGround& ground = MakePillars();
    ground.Init();
    // The groups may appear some ticks after Init; the result of the wait is checked by the
    // assertion that follows.
    WaitUntil([&] { return ground.groups.size() == 2; }, 1);
    ASSERT_EQ(ground.groups.size(), 2u) << ground.isReady;
    Tick();
    const float first = Pour(0);
    EXPECT_GT(first, 0) << "the groups found at the start of the step set the litres";
    for (const VertexIndex vertex : ground.groups[0].vertsList) EXPECT_FLOAT_EQ(ground.verts[vertex].z, 0.02f);
    for (const VertexIndex vertex : ground.groups[1].vertsList) EXPECT_EQ(ground.verts[vertex].z, 0);
    EXPECT_EQ(ground.receivedCargo, first);

    float total = first, last = 0;
    while ((last = Pour(0, 30)) > 0) total += last;
    EXPECT_EQ(last, Ground::kNoWork) << "a full pillar takes nothing";
    EXPECT_FLOAT_EQ(ground.verts[ground.groups[0].vertsList.front()].z, ground.maxHeight);
    // The first pour went into a rise of 0.02, so first / 0.02 is the litres per metre, and the
    // full height costs that times maxHeight; the larger pours of 30 must not change the rate.
    EXPECT_NEAR(total, first / 0.02f * ground.maxHeight, 1e-2f) << "the litres are those of the rise";
    EXPECT_FLOAT_EQ(ground.GetPercentage(), 0.5f);
    EXPECT_EQ(ground.GetPointPerent(ground.hitColliders[0]->bounds().center), 1);
    EXPECT_EQ(ground.GetPointPerent(ground.hitColliders[1]->bounds().center), 0);

    float radius = 1;
    EXPECT_EQ(ground.Revers({}, {}, 10, radius, Ref<Collider>(), -1), Ground::kNoWork) << "no box";
}

TEST_F(PillarsTest, PillarsFinishedBeforeTheyStartedStayFinished) {
    PillarsGround& ground = MakePillars();
    // MakePillars does not wait, so this comes before start-up; the wait after it gives start-up
    // the chance to undo the finish, which it must not.
    ground.Finish(true);
    Wait(0.2f);
    EXPECT_TRUE(ground.finishedObject->activeSelf());
    EXPECT_FALSE(ground.Get<MeshRenderer>()->enabled());
}

} // namespace
} // namespace bw
