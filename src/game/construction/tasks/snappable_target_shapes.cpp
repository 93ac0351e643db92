/*
 * Decides whether loose elements and building targets show the same mesh. ReferenceShape picks the
 * mesh that stands for an element, and HasShape runs SameShape on the meshes below a target until
 * one matches. The comparison is cheap: names or counts first, then one texture coordinate, so no
 * vertex positions are read.
 */
#include "game/construction/tasks/snappable_target_shapes.h"

#include "engine/render/mesh_renderer.h"
#include "game/machines/loose/snappable_object.h"

namespace bw {
namespace {

constexpr float kSameTextureSquared = 1e-5f * 1e-5f; ///< Of texture coordinates.

/// A mesh without texture coordinates counts as lying at the origin of its texture.
Vec2 MiddleTextureCoordinate(const Mesh& mesh) {
    // With 24 vertices this is index 12; an empty mesh gives 0, which the bounds check turns into
    // the origin.
    const std::size_t middle = mesh.vertices.size() / 2;
    return middle < mesh.uvs.size() ? mesh.uvs[middle] : Vec2{};
}

} // namespace

MeshPtr ReferenceShape(const SnappableObject& element) {
    if (element.matchReference && element.matchReference->mesh) return element.matchReference->mesh;
    const Ref<MeshRenderer> first = element.GetInChildren<MeshRenderer>(Inactive::Include);
    return first ? first->mesh : nullptr;
}

bool SameShape(const Mesh& a, const Mesh& b, ShapeTest test) {
    const bool sameName = a.name == b.name;
    const bool sameCounts = a.vertices.size() == b.vertices.size() && a.triangles.size() == b.triangles.size();
    // Equal names suffice even where the counts differ, and the other way round.
    if (!sameName && !sameCounts) return false;
    if (test == ShapeTest::WithoutTexture) return true;
    const Vec2 offset = MiddleTextureCoordinate(a) - MiddleTextureCoordinate(b);
    return offset.x * offset.x + offset.y * offset.y < kSameTextureSquared;
}

bool HasShape(const Object& target, const Mesh& shape, ShapeTest test) {
    for (const Ref<MeshRenderer>& filter : target.GetAllInChildren<MeshRenderer>(Inactive::Include))
        if (filter->mesh && SameShape(*filter->mesh, shape, test)) return true;
    return false;
}

} // namespace bw
