/*
 * Tests a mesh collider whose ground changes under the things on it. The fixture lays one patch of
 * flat ground at the town and shares its mesh with the collider. To reshape it, a test calls Dig
 * on that mesh, hands the same mesh back through SetMesh, and then casts a ray or runs the
 * simulation to find the new height.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace bw {
namespace {

constexpr int kSide = 16;       ///< Vertices along each edge: a part of a pit, 256 in all.
constexpr float kSpacing = 0.5f; ///< Metres between them.

/// A square of ground around the origin, flat at height 0, that can be dug.
std::shared_ptr<Mesh> FlatGround() {
    auto mesh = std::make_shared<Mesh>();
    // The 15 gaps of 0.5 m make 7.5 m, so vertices run from -3.75 to 3.75. None lies at the
    // middle; the nearest four are 0.25 off on each axis.
    const float half = (kSide - 1) * kSpacing / 2;
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) mesh->vertices.push_back({float(x) * kSpacing - half, 0, float(z) * kSpacing - half});
    for (int z = 0; z + 1 < kSide; ++z)
        for (int x = 0; x + 1 < kSide; ++x) {
            const int corner = z * kSide + x;
            // Wound so that the faces point up, since a ray does not meet a face from behind.
            // Corner 0 gives the triangles 0, 16, 17 and 0, 17, 1.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {corner, corner + kSide, corner + kSide + 1, corner, corner + kSide + 1, corner + 1});
        }
    return mesh;
}

/// Lowers every vertex within `radius` of the middle by `depth`.
void Dig(Mesh& mesh, float radius, float depth) {
    for (Vec3& vertex : mesh.vertices)
        if (Length(Vec3{vertex.x, 0, vertex.z}) <= radius) vertex.y -= depth;
    mesh.Changed();
}

class GroundMeshTest : public PhysicsTest {
protected:
    GroundMeshTest() {
        Object& ground = Object::Create("Ground").At(kTown);
        collider = &ground.Add<MeshCollider>(mesh);
    }

    std::shared_ptr<Mesh> mesh = FlatGround();
    MeshCollider* collider;
};

TEST_F(GroundMeshTest, AQueryInTheSameTickSeesTheGroundAsItWasRebuilt) {
    const auto before = Physics::Raycast(kTown + kUp * 5, kDown, 10);
    ASSERT_TRUE(before);
    EXPECT_NEAR(before->distance, 5, 1e-4f);

    // The corners of the cell under the ray are 0.35 m from the middle, inside the radius, so its
    // whole floor drops and 5 m becomes 6.
    Dig(*mesh, 1.5f, 1);
    collider->SetMesh(mesh);
    const auto after = Physics::Raycast(kTown + kUp * 5, kDown, 10);
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->distance, 6, 1e-4f);
}

TEST_F(GroundMeshTest, WhatRestsOnTheGroundWakesAndFallsWhenItIsDugAway) {
    Object& crate = Crate("Crate", kTown + kUp * 0.6f, {0.8f, 0.8f, 0.8f}, 400);
    Run(2.5f);
    auto& body = *crate.Get<Rigidbody>();
    ASSERT_TRUE(body.IsSleeping());
    EXPECT_NEAR(crate.transform().position().y, kTown.y + 0.4f, 0.01f);

    Dig(*mesh, 2, 1);
    collider->SetMesh(mesh);
    Run(2);
    EXPECT_NEAR(crate.transform().position().y, kTown.y - 0.6f, 0.01f);
}

TEST_F(GroundMeshTest, ASleepingWheeledBodyWakesWhenTheGroundRisesUnderIt) {
    Object& cart = Object::Create("Cart").At(kTown + kUp * 0.8f);
    cart.Add<BoxCollider>(Vec3{1.5f, 0.4f, 2});
    auto& body = cart.Add<Rigidbody>(800);
    for (const Vec3 corner : {Vec3{-0.6f, 0, 0.8f}, Vec3{0.6f, 0, 0.8f}, Vec3{-0.6f, 0, -0.8f}, Vec3{0.6f, 0, -0.8f}}) {
        auto& wheel = cart.Child("Wheel").At(corner).Add<WheelCollider>(0.3f);
        wheel.suspensionSpring = {30000, 3000, 0.5f};
        // Locked brakes keep the cart from rolling, so that it can come to rest and sleep.
        wheel.brakeTorque = std::numeric_limits<float>::max();
    }
    Run(3);
    ASSERT_TRUE(body.IsSleeping());
    const float settled = cart.transform().position().y;

    Dig(*mesh, 3, -0.5f); // A heap dumped under it.
    collider->SetMesh(mesh);
    Run(3);
    EXPECT_NEAR(cart.transform().position().y, settled + 0.5f, 0.02f);
}

TEST_F(GroundMeshTest, AGroundMadeUnderAWaitingCrateHoldsIt) {
    // The fixture's own ground is out of the way, so only the later one can hold the crate.
    collider->SetEnabled(false);
    Object& crate = Crate("Crate", kTown + kUp * 0.6f, kOne, 100);
    crate.Get<Rigidbody>()->SetKinematic(true);
    Tick();
    // The ground is the newcomer now, and the first of the pair.
    Object::Create("Later ground").At(kTown).Add<MeshCollider>(FlatGround());
    Tick();
    crate.Get<Rigidbody>()->SetKinematic(false);
    Run(2);
    EXPECT_NEAR(crate.transform().position().y, kTown.y + 0.5f, 0.01f);
}

TEST_F(GroundMeshTest, AGroundWithNoMeshHoldsNothing) {
    Object& crate = Crate("Crate", kTown + kUp * 0.6f, kOne, 100);
    Run(1);
    collider->SetMesh(nullptr);
    // Cast 2 m to the side, clear of the crate's half metre, so a hit could only be the ground.
    EXPECT_FALSE(Physics::Raycast(kTown + Vec3{2, 5, 0}, kDown, 10));
    Run(1);
    EXPECT_LT(crate.transform().position().y, kTown.y - 1);
}

} // namespace
} // namespace bw
