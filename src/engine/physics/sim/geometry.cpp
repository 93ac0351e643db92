/*
 * Builds Bullet shapes from sizes or from a mesh, with the scale already worked into the numbers.
 * Convex solids are centred on their own origin and carry their place in `offset`, while triangles
 * stay in the object's space. Sizes that are too small are raised to a minimum, but an unusable
 * mesh gives an empty Geometry with a null shape.
 */
#include "engine/physics/sim/geometry.h"

#include "engine/render/mesh.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace bw::sim {

namespace {

constexpr float kThinnest = 0.001f;     ///< Metres; no solid is flatter.
constexpr btScalar kHullMargin = 0.005; ///< Metres that a hull stands off from its vertices.

Geometry Of(std::unique_ptr<btCollisionShape> shape, Vec3 center) {
    return {nullptr, std::move(shape), ToBullet(center)};
}

bool IsUsable(const Mesh& mesh) {
    return !mesh.vertices.empty() && std::ranges::all_of(mesh.vertices, [](Vec3 vertex) { return IsFinite(vertex); });
}

} // namespace

bool Box::Overlaps(const Box& other) const { return TestAabbAgainstAabb2(min, max, other.min, other.max); }

Geometry Geometry::OfBox(Vec3 halfExtents, Vec3 center) {
    // Extents of (-0.5, 0, 2) become (0.5, 0.001, 2).
    return Of(std::make_unique<btBoxShape>(ToBullet(Max(Abs(halfExtents), kOne * kThinnest))), center);
}

Geometry Geometry::OfSphere(float radius, Vec3 center) {
    return Of(std::make_unique<btSphereShape>(std::max(radius, kThinnest)), center);
}

Geometry Geometry::OfCapsule(float radius, float height, int axis, Vec3 center) {
    radius = std::max(radius, kThinnest);
    height = std::max(height, kThinnest);
    // 0 is x and 2 is z; any other number falls through to y.
    if (axis == 0) return Of(std::make_unique<btCapsuleShapeX>(radius, height), center);
    if (axis == 2) return Of(std::make_unique<btCapsuleShapeZ>(radius, height), center);
    return Of(std::make_unique<btCapsuleShape>(radius, height), center);
}

Geometry Geometry::OfHull(const Mesh& mesh, Vec3 scale) {
    if (!IsUsable(mesh)) return {};
    const Vec3 center = mesh.bounds().center * scale;
    auto hull = std::make_unique<btConvexHullShape>();
    // Points are taken relative to the centre: x from 2 to 4 at scale 2 becomes -2 to 2, with 6 in
    // the offset. The `false` puts off measuring the box until all points are in.
    for (const Vec3 vertex : mesh.vertices) hull->addPoint(ToBullet(vertex * scale - center), false);
    hull->optimizeConvexHull();
    hull->setMargin(kHullMargin);
    // The cached box includes the margin, so this has to follow setMargin.
    hull->recalcLocalAabb();
    return Of(std::move(hull), center);
}

Geometry Geometry::OfTriangles(const Mesh& mesh, Vec3 scale) {
    if (!IsUsable(mesh)) return {};
    auto triangles = std::make_unique<btTriangleMesh>();
    // The `false` keeps duplicate vertices apart, so the mesh's indices remain valid here.
    for (const Vec3 vertex : mesh.vertices) triangles->findOrAddVertex(ToBullet(vertex * scale), false);

    // An odd number of negative factors turns triangles inside out. Swapping two corners keeps
    // their fronts outward, which contacts depend on.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (int first = 0; first + 2 < int(mesh.triangles.size()); first += 3) {
        const int* corner = &mesh.triangles[first];
        // A negative index becomes huge as a size_t, so the one comparison rejects it too.
        if (!std::all_of(corner, corner + 3, [&](int index) { return std::size_t(index) < mesh.vertices.size(); }))
            triangles->addTriangleIndices(0, 0, 0); // Keeps the numbers of the others.
        else if (mirrored) triangles->addTriangleIndices(corner[0], corner[2], corner[1]);
        else triangles->addTriangleIndices(corner[0], corner[1], corner[2]);
    }
    if (triangles->getNumTriangles() == 0) return {};

    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape only points at the triangles, so they must outlive it.
    return {std::move(triangles), std::move(shape)};
}

} // namespace bw::sim
