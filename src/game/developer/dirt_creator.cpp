/*
 * Raises dirt on a mesh by moving vertices along its z axis. Add finds the vertex nearest to the
 * point, sorts copies of all vertices by their distance from it, and lets SolveGroup work outwards
 * through that list in rings. The heights reach the mesh when the copies are written back by
 * index.
 */
#include "game/developer/dirt_creator.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace bw {

void DirtCreator::OnStart() {
    if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) mesh = renderer->OwnMesh();
}

Vec3 DirtCreator::ToMesh(Vec3 world) const {
    // The mesh lies on its back, unscaled: its x is the world's, its y the world's -z and its z the height.
    const Vec3 offset = world - transform().position();
    // An offset of (1, 2, 3) becomes (1, -3, 2).
    return {offset.x, -offset.z, offset.y};
}

void DirtCreator::Add(Vec3 point, float height) {
    if (!mesh || mesh->vertices.empty()) return;
    std::vector<Vec3>& vertices = mesh->vertices;
    const Vec3 target = ToMesh(point);
    int closest = 0;
    for (int v = 1; v < Count(vertices); ++v)
        if (Distance(vertices[v], target) < Distance(vertices[closest], target)) closest = v;

    const Vec2 middle{vertices[closest].x, vertices[closest].y};
    std::vector<IndexHolder<Vec3>> sorted;
    sorted.reserve(vertices.size());
    for (int v = 0; v < Count(vertices); ++v) sorted.push_back({vertices[v], v});
    // Distance in the plan alone decides the ring, so earlier heaps do not reorder it; ties keep
    // their vertex order.
    std::stable_sort(sorted.begin(), sorted.end(), [middle](const auto& a, const auto& b) {
        return Distance(Vec2{a.obj.x, a.obj.y}, middle) < Distance(Vec2{b.obj.x, b.obj.y}, middle);
    });

    SolveGroup(sorted, 0, 1, height);
    for (const IndexHolder<Vec3>& entry : sorted) vertices[entry.index] = entry.obj;
    mesh->RecalculateNormals();
}

void DirtCreator::SolveGroup(std::vector<IndexHolder<Vec3>>& sorted, int start, int end, float height) {
    // Past the last entry there is no ring outside, and the 0 ends the recursion for a limit that
    // is not negative.
    const float delta = end < Count(sorted) ? std::abs(sorted[start].obj.z + height - sorted[end].obj.z) : 0;
    Log::Info("Delta: {}, Max: {}, height: {}", delta, maxVertexHeightDelta, height);
    float own = height;
    if (delta > maxVertexHeightDelta) {
        // The ring outside takes what this one may not stand above it, and grows wider the farther out it lies.
        const int next = end + (end - start) + (end - start == 1 ? 8 : 4);
        SolveGroup(sorted, end, next, delta - height - maxVertexHeightDelta);
        own = delta - maxVertexHeightDelta;
    }
    SetGroup(sorted, start, end, own);
}

void DirtCreator::SetGroup(std::vector<IndexHolder<Vec3>>& sorted, int start, int end, float height) {
    const int last = std::min(end, Count(sorted));
    if (last <= start) return;
    // The height is split among the entries present: 0.9 over 9 lifts each by 0.1.
    const float share = height / float(last - start);
    for (int entry = start; entry < last; ++entry) sorted[entry].obj.z += share;
}

} // namespace bw
