/*
 * Runs the level-building tools on small object trees and checks what they leave behind.
 * `LODConnector` sorts renderers into detail levels by the ends of their names, and can first
 * gather the levels of one thing under a common parent. `SceneOptimizer` strips what isn't shown
 * and puts the rest in a single level, and `MeshGenerator` makes a flat grid. The tools are called
 * directly, and the tests then read the tree, the `LodGroup` or the mesh.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/scenery/lod_connector.h"
#include "game/scenery/mesh_generator.h"
#include "game/scenery/scene_optimizer.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using LevelToolsTest = EngineTest;

// The mesh is empty, as these tests only ask which renderer ends up where.
MeshRenderer& Shown(Object& parent, std::string name) {
    return parent.Child(std::move(name)).Add<MeshRenderer>(std::make_shared<Mesh>());
}

std::vector<float> Heights(const LodGroup& group) {
    std::vector<float> heights;
    for (const LodGroup::Level& level : group.levels()) heights.push_back(level.screenHeight);
    return heights;
}

TEST_F(LevelToolsTest, NameEndsNameTheirLevel) {
    LODConnector& connector = Object::Create("Trees").Add<LODConnector>();
    EXPECT_EQ(connector.GetGroup("_LOD1"), 1);
    EXPECT_EQ(connector.GetGroup("_LOD2"), -1) << "Beyond the two levels";
    EXPECT_EQ(connector.GetGroup("_L1O0"), 0) << "The least number that the text holds";

    // "Tree (1)" is a copy's name, not a level.
    Object& root = connector.object();
    MeshRenderer& fine = Shown(root, "Tree_LOD0");
    MeshRenderer& coarse = Shown(root, "Tree_LOD1");
    Shown(root, "Tree (1)");
    Shown(root, "Pole");
    connector.Connect();
    ASSERT_EQ(connector.group->levels().size(), 2u);
    EXPECT_EQ(connector.group->levels()[0].renderers, RefList<MeshRenderer>{fine});
    EXPECT_EQ(connector.group->levels()[1].renderers, RefList<MeshRenderer>{coarse});
    // The heights divide the span from 1 down to 0.05 evenly: with two levels the step is 0.95 / 2
    // = 0.475, which gives 0.525 and 0.05.
    EXPECT_THAT(Heights(*connector.group), testing::Pointwise(testing::FloatNear(1e-5f), {0.525f, 0.05f}));

    // Three levels make the step 0.95 / 3. The third level is listed although no renderer here
    // belongs to it.
    connector.maxLODGroups = 3;
    connector.Connect();
    EXPECT_THAT(Heights(*connector.group), testing::Pointwise(testing::FloatNear(1e-3f), {0.683f, 0.367f, 0.05f}));
}

TEST_F(LevelToolsTest, LevelsOfOneThingAreGatheredAtTheFinestOnesPlace) {
    Object& root = Object::Create("Rocks");
    Object& bed = root.Child("Bed");
    Shown(bed, "Rock_LOD0").object().At({3, 0, 1});
    // Placed away from the finest level on purpose, to show that it is moved onto it.
    Shown(bed, "Rock_LOD1").object().At({7, 0, 0});
    Shown(bed, "Bush_LOD0").object().At({-2, 0, 0});
    auto& connector = root.Add<LODConnector>();
    connector.GroupAndConnect(true);

    Ref<Object> rock = bed.Find("Rock");
    ASSERT_TRUE(rock);
    // The new parent takes over the place of "Rock_LOD0", and both levels then lie at its origin.
    EXPECT_THAT(rock->transform().localPosition(), IsNear(Vec3{3, 0, 1}, 1e-5f));
    ASSERT_EQ(rock->childCount(), 2);
    for (const Ref<Object>& level : rock->children())
        EXPECT_THAT(level->transform().localPosition(), IsNear(kZero, 1e-5f));
    EXPECT_TRUE(bed.Find("Bush_LOD0")) << "A lone level stays where it is";
    EXPECT_FALSE(bed.Find("Bush"));
    EXPECT_EQ(connector.group->levels()[1].renderers.size(), 1u);
}

TEST_F(LevelToolsTest, SwitchedOffRenderersGoAndTheRestShareOneLevel) {
    Object& root = Object::Create("Scenery");
    MeshRenderer& kept = Shown(root, "House");
    MeshRenderer& hidden = Shown(root, "Sign");
    hidden.SetEnabled(false);
    MeshRenderer& wall = Shown(root, "Wall");
    // The collider is the only thing that sets the wall apart from the sign, which goes
    // altogether.
    wall.object().Add<BoxCollider>();
    wall.SetEnabled(false);
    Shown(root, "Old").object().Add<LodGroup>();

    auto& optimizer = root.Add<SceneOptimizer>();
    // This call does the clearing up as well. Objects are looked up by name afterwards, since it
    // may have removed them.
    optimizer.PrintObjectNumber();
    EXPECT_FALSE(root.Find("Sign"));
    ASSERT_TRUE(root.Find("Wall")) << "Something can still hit it";
    EXPECT_FALSE(root.Find("Wall")->Get<MeshRenderer>());
    EXPECT_FALSE(root.Find("Old")->Get<LodGroup>());
    Ref<LodGroup> group = root.Get<LodGroup>();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->levels().size(), 1u);
    EXPECT_FLOAT_EQ(group->levels()[0].screenHeight, 0.4f);
    // The two are "House" and "Old": the latter loses its own group but keeps its renderer.
    EXPECT_EQ(group->levels()[0].renderers.size(), 2u);
    EXPECT_TRUE(Contains(group->levels()[0].renderers, Ref<MeshRenderer>(kept)));
}

TEST_F(LevelToolsTest, TheGridIsCentredAndFillsItsTexture) {
    auto& generator = Object::Create("Grid").Add<MeshGenerator>();
    generator.Generate();
    const Mesh& mesh = *generator.object().Get<MeshRenderer>()->mesh;
    // Four by four points at a spacing of 1 span 3 units, so a centred grid reaches from -1.5 to
    // 1.5.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_THAT(mesh.bounds().min(), IsNear(Vec3{-1.5f, -1.5f, 0}, 1e-5f));
    EXPECT_THAT(mesh.bounds().max(), IsNear(Vec3{1.5f, 1.5f, 0}, 1e-5f));
    int quads = 0;
    // A triangle whose first two corners are the same has no area and isn't counted. The nine
    // cells need two real ones each, 18 in all.
    for (int t = 0; t < mesh.triangleCount(); ++t)
        quads += mesh.triangles[3 * t] != mesh.triangles[3 * t + 1] ? 1 : 0;
    EXPECT_EQ(quads, 2 * 9);
    for (const Vec2 uv : mesh.uvs) {
        EXPECT_GE(std::min(uv.x, uv.y), 0);
        EXPECT_LE(std::max(uv.x, uv.y), 1);
    }
    EXPECT_FLOAT_EQ(generator.distanceY, 1) << "The second spacing takes the first";

    generator.randomOffset = 0.3f;
    generator.Generate();
    for (const Vec3 point : generator.m->vertices) {
        // The offset may push a point out by 0.3 at most, so the edge can reach 1.8.
        EXPECT_LE(std::abs(point.x), 1.5f + 0.3f);
        EXPECT_LE(std::abs(point.y), 1.5f + 0.3f);
    }
}

} // namespace
} // namespace bw
