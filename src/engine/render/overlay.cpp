/*
 * Gathers triangles into one vertex list and one index list, cut into batches by texture and clip.
 * Rectangles become quads, and quads and loose triangles alike go through `Extend` before their
 * indices are stored.
 */
#include "engine/render/overlay.h"

#include "engine/core/containers.h"

namespace bw {

void Overlay::Extend(const TexturePtr& texture, Rect clip, int indexCount) {
    // Only the last batch is compared. Joining an earlier one would change the order of drawing.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, clip, Count(indices_), 0});
    batches_.back().indexCount += indexCount;
}

void Overlay::AddTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                           const TexturePtr& texture, Rect clip) {
    if (indices.empty()) return;
    // Must come before the indices are added, for a new batch starts at their present count.
    Extend(texture, clip, Count(indices));
    // The new vertices go in after this loop, so the count is still the offset: with 4 stored,
    // index 2 becomes 6.
    for (const int index : indices) indices_.push_back(Count(vertices_) + index);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void Overlay::AddQuad(const std::array<Vertex, 4>& corners, const TexturePtr& texture, Rect clip) {
    constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
    Extend(texture, clip, Count(kQuadIndices));
    for (const int index : kQuadIndices) indices_.push_back(Count(vertices_) + index);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void Overlay::AddRect(Rect rect, Color color, const TexturePtr& texture, Rect uv, Rect clip) {
    // `share` runs from 0 to 1 along each side, and picks the matching point of both rectangles.
    const auto corner = [&](Vec2 share) { return Vertex{rect.min() + rect.size() * share, uv.min() + uv.size() * share, color}; };
    AddQuad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, texture, clip);
}

} // namespace bw
