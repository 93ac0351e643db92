/*
 * Builds a fence round a triangle of three corners and checks its posts, strips and strip meshes.
 * The fixture gives the creator its containers, a panel 2 m long, a post and the corners, all of
 * which must be set before a strip is generated. The sides measure 10, 7.5 and 12.5 m, so the
 * middle one doesn't divide into whole panels.
 */
#include "engine/render/mesh_renderer.h"
#include "game/scenery/fance_creator.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A pattern panel 2 long along x, with the texture's middle half across.
MeshPtr Panel() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    mesh->uvs = {{0.25f, 0}, {0.75f, 0}, {0.75f, 1}, {0.25f, 1}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    return mesh;
}

class FenceTest : public EngineTest {
protected:
    FenceTest() {
        Object& root = Object::Create("Fence");
        creator = root.Add<FanceCreator>();
        creator->generatedFancesContainer = root.Child("Strips");
        creator->spawnedLegContainer = root.Child("Posts");
        creator->finalMeshesContainer = root.Child("Merged");
        creator->patternFanceMesh = Panel();
        // The panel is 1 high, so a strip has to stretch it.
        creator->generatedHeight = 1.5f;
        // The post's own height of 0.5 is kept when it is put at a corner.
        creator->legs = Template("Post", [](Object& post) { post.At({0, 0.5f, 0}); });
        for (const Vec3 corner : {Vec3{0, 0, 0}, Vec3{10, 0, 0}, Vec3{10, 0, 7.5f}})
            creator->breakPoints.push_back(root.Child("Corner").At(corner));
    }

    Ref<FanceCreator> creator;
};

TEST_F(FenceTest, EveryCornerGetsAPostAndAStripToTheNext) {
    creator->Generate();
    creator->Generate();
    ASSERT_EQ(creator->fances.size(), 3u);
    EXPECT_EQ(creator->generatedFancesContainer->childCount(), 3) << "Made again, the old fence goes";
    EXPECT_EQ(creator->spawnedLegContainer->childCount(), 3);
    EXPECT_THAT(creator->legsList[1]->transform().position(), IsNear(Vec3{10, 0.5f, 0}, 1e-4f));

    // The closing strip runs from the last corner back to the first.
    const ProceduralFance& closing = *creator->fances[2];
    EXPECT_THAT(closing.transform().position(), IsNear(Vec3{10, 0, 7.5f}, 1e-4f));
    // A strip runs along its own z axis, so 12.5 m along the closing one must be the first corner.
    const Vec3 far = closing.transform().TransformPoint({0, 0, 12.5f});
    EXPECT_THAT(far, IsNear(kZero, 1e-3f));
}

TEST_F(FenceTest, TheLastPanelIsCutShortAndShowsThatShareOfItsTexture) {
    Object& first = *creator->breakPoints[1];
    Object& second = *creator->breakPoints[2];
    const ProceduralFance& strip = creator->GenerateFancePart(first, second);
    const Mesh& mesh = *strip.newMesh;
    // 7.5 m takes three whole panels and one of 1.5 m, each with four vertices of its own.
    ASSERT_EQ(mesh.vertices.size(), 4u * 4);
    EXPECT_EQ(mesh.triangleCount(), 4 * 4) << "Two faces of two triangles a panel";
    EXPECT_FLOAT_EQ(mesh.vertices[15].z, 7.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[12].z, 6);
    // The last panel shows 1.5 / 2 = 0.75 of the texture's width of 0.5, so its u ends at 0.625
    // instead of 0.75.
    EXPECT_FLOAT_EQ(mesh.uvs[14].x, 0.25f + 0.75f * 0.5f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, 0.75f);

    // Between a corner and itself there is no length: the strip is still made, but its mesh is
    // empty.
    const ProceduralFance& none = creator->GenerateFancePart(first, first);
    EXPECT_TRUE(none.newMesh->vertices.empty());
}

} // namespace
} // namespace bw
