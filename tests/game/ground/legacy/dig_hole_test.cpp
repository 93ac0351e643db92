/*
 * Tests digging and refilling of a hole whose depth is counted in small steps per vertex. Hole
 * builds a turned square mesh and initialises it with a phase object as owner; Bucket drops a
 * physical shovel onto it. One test undoes steps with the one-argument Revers, one digs by
 * collision, and one fills with the longer Revers that spreads a quantity around a point. The list
 * changedIndexes records which vertices were lowered, and in what order.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/legacy/building_phase_object.h"
#include "game/ground/legacy/dig_hole.h"
#include "game/machines/excavator/excavator_shovel.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A flat square of `side` by `side` vertices a metre apart, turned so that its local z is the world's up.
MeshPtr Square(int side) {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            mesh->vertices.push_back({float(i), float(j), 0});
            mesh->colors.push_back(kWhite);
        }
    for (int j = 0; j + 1 < side; ++j)
        for (int i = 0; i + 1 < side; ++i) {
            const int a = j * side + i;
            // Two triangles per cell, sharing the diagonal from a + 1 to a + side; n vertices a
            // side make n - 1 cells, hence the loop bounds.
            for (const int v : {a, a + side, a + 1, a + 1, a + side, a + side + 1}) mesh->triangles.push_back(v);
        }
    return mesh;
}

class DigHoleTest : public EngineTest {
protected:
    DigHole& Hole(int side) {
        Object& ground = Object::Create("Hole").Turned({-90, 0, 0}).Hidden();
        const MeshPtr mesh = Square(side);
        ground.Add<MeshRenderer>(mesh);
        ground.Add<MeshCollider>(mesh);
        DigHole& hole = ground.Add<DigHole>();
        ground.SetActive(true);
        hole.Init(owner);
        return hole;
    }

    /// A bucket's box, dropped onto the hole near the world point.
    ExcavatorShovel& Bucket(Vec3 at, std::string tag) {
        // Hidden until complete; once shown, the body falls from its starting height onto the
        // ground.
        Object& bucket = Object::Create("Bucket").At(at).Tagged(tag).Hidden();
        bucket.Add<BoxCollider>(Vec3{0.3f, 0.3f, 0.3f});
        bucket.Add<Rigidbody>();
        ExcavatorShovel& shovel = bucket.Add<ExcavatorShovel>();
        bucket.SetActive(true);
        return shovel;
    }

    BuildingPhaseObject& owner = Object::Create("Phase").Add<BuildingPhaseObject>();
};

TEST_F(DigHoleTest, CountsItsStepsAndUndoesTheOldestFirst) {
    DigHole& hole = Hole(3);
    EXPECT_EQ(hole.holeSize, 9 * 4) << "0.01 over 0.002 falls just short of 5 in single precision";
    hole.Revers(kZero);
    EXPECT_EQ(hole.currentHoleSize, hole.holeSize) << "Nothing was dug";

    // Fakes two dug steps by hand: heights, list and counter must agree. Vertex 4 is first in the
    // list, so one undo restores it and leaves 2 lowered, and the count rises from 34 to 35.
    hole.verts[4].z = -0.002f;
    hole.verts[2].z = -0.002f;
    hole.changedIndexes = {4, 2};
    hole.currentHoleSize -= 2;
    hole.Revers(kZero);
    EXPECT_FLOAT_EQ(hole.verts[4].z, 0);
    EXPECT_FLOAT_EQ(hole.verts[2].z, -0.002f);
    EXPECT_EQ(hole.currentHoleSize, hole.holeSize - 1);
}

TEST_F(DigHoleTest, OnlyATaggedBucketWithRoomLowersTheGround) {
    DigHole& hole = Hole(5);
    hole.colors[Count(hole.colors) - 1].r = 0.05f; // Painted: not ground.
    // World x 1, z -1 lies over local (1, 1), inside the 5 by 5 square, so a miss cannot explain
    // why nothing is dug.
    ExcavatorShovel& stranger = Bucket({1, 0.4f, -1}, "Untagged");
    Wait(1);
    EXPECT_EQ(hole.currentHoleSize, hole.holeSize);
    EXPECT_EQ(stranger.capacity, 0);

    ExcavatorShovel& bucket = Bucket({2, 0.4f, -2}, "Respawn");
    Wait(1);
    EXPECT_LT(hole.currentHoleSize, hole.holeSize);
    EXPECT_GT(bucket.capacity, 0);
    ASSERT_FALSE(hole.changedIndexes.empty());
    EXPECT_FLOAT_EQ(hole.verts[hole.changedIndexes.front()].z, -hole.stepDepthSize);
    EXPECT_FLOAT_EQ(hole.mesh->vertices[hole.changedIndexes.front()].z, -hole.stepDepthSize);
}

TEST_F(DigHoleTest, ADumpSpreadsOverTheNearbyLowVerticesUntilItIsPlaced) {
    DigHole& hole = Hole(5);
    hole.verts[1].z = 2; // Above the dump's highest.
    const float radius = hole.Revers(hole.WorldVertex(0), kZero, 0, 10, 1, 0.75f);
    EXPECT_FLOAT_EQ(radius, 0.75f) << "The radius comes back as it went";
    EXPECT_FLOAT_EQ(hole.verts[0].z, 10 * hole.stepDepthSize) << "The nearest vertex, first in order, takes all";
    EXPECT_FLOAT_EQ(hole.verts[1].z, 2);
    EXPECT_EQ(hole.verts[2].z, 0) << "Nothing was left for it";
    EXPECT_FLOAT_EQ(hole.mesh->vertices[0].z, hole.verts[0].z);

    hole.verts[0].z = 0;
    hole.Revers(hole.WorldVertex(0), kZero, 0, 20, 1, 0.75f);
    float placed = 0;
    for (const Vec3 vertex : hole.verts) placed += vertex.z;
    // The 2 belongs to vertex 1, which was raised by hand, and is taken off; 20 steps of 0.002 ask
    // for at least 0.04.
    EXPECT_GE(placed - 2, 20 * hole.stepDepthSize - 1e-6f) << "Shares go out until the quantity is used up";
    // Vertex 24 lies at local (4, 4), about 5.66 m from vertex 0.
    EXPECT_EQ(hole.verts[24].z, 0) << "More than 5 m away";
}

} // namespace
} // namespace bw
