/*
 * Checks how a bed's mesh and box collider follow two numbers, quantity and meshBfactor. With both
 * shapes present, a tick blends them into the shown mesh by quantity and scales the box by the
 * factor. Flat triangles at heights 1, -1 and 5 make the result readable from a single vertex.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/materials/mesh_mixer.h"
#include "support/engine_test.h"

namespace bw {
namespace {

std::shared_ptr<Mesh> Shape(float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, height}, {1, 0, height}, {0, 1, height}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

class MeshMixerTest : public EngineTest {
protected:
    MeshMixer& MakeMixer(bool withBothShapes) {
        Object& bed = Object::Create("Bed").Hidden();
        // The starting height of 5 lies outside the range of the two shapes, so a mesh that was
        // never blended shows at once.
        auto& renderer = bed.Add<MeshRenderer>(Shape(5));
        auto& box = bed.Add<BoxCollider>(Vec3{2, 2, 1}, Vec3{0, 0, 0.5f});
        auto& made = bed.Add<MeshMixer>();
        made.meshA = Shape(1);
        if (withBothShapes) made.meshB = Shape(-1);
        made.meshFilter = renderer;
        made.collider = box;
        bed.SetActive(true);
        Tick();
        return made;
    }
    float ShownHeight(const MeshMixer& mixer) const { return mixer.meshFilter->mesh->vertices[1].z; }
};

TEST_F(MeshMixerTest, TheShapeLiesBetweenEmptyAndFullByTheFill) {
    MeshMixer& mixer = MakeMixer(true);
    // Heights run from -1 to 1: a fill of 0.75 gives -1 + 0.75 * 2 = 0.5, and fills outside 0 to 1
    // are clamped.
    for (const auto& [fill, height] : {std::pair{0.5f, 0.0f}, {0.75f, 0.5f}, {2.0f, 1.0f}, {-1.0f, -1.0f}}) {
        mixer.quantity = fill;
        Tick();
        EXPECT_FLOAT_EQ(ShownHeight(mixer), height) << fill;
    }
    EXPECT_EQ(mixer.meshA->vertices[1].z, 1); // The shapes themselves stay as they are.
}

TEST_F(MeshMixerTest, TheBoxFollowsTheSecondFactorDownToNothing) {
    MeshMixer& mixer = MakeMixer(true);
    mixer.meshBfactor = 0.5f;
    Tick();
    EXPECT_FLOAT_EQ(mixer.collider->size().z, 0.5f);
    // The centre is half the size, which keeps the box's bottom at 0 while its top sinks.
    EXPECT_FLOAT_EQ(mixer.collider->center().z, 0.25f);
    mixer.meshBfactor = 0;
    mixer.quantity = 1;
    Tick();
    EXPECT_EQ(mixer.collider->size().z, 0);
    EXPECT_EQ(mixer.collider->center().z, 0);
}

TEST_F(MeshMixerTest, AMixerWithOneShapeShowsWhatItHadAndNeverFails) {
    MeshMixer& mixer = MakeMixer(false);
    mixer.quantity = 0.5f;
    mixer.meshBfactor = 0.5f;
    Tick();
    EXPECT_EQ(ShownHeight(mixer), 5);
    EXPECT_EQ(mixer.collider->size().z, 1);
}

} // namespace
} // namespace bw
