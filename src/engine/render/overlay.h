#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace bw {

/// Flat triangles that are drawn over the cameras' pictures, in the order in which they were added and from either
/// side. Positions are pixels from the top left corner.
class Overlay {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color; ///< Multiplies the texture.
    };
    /// A run of `indices` that is drawn at once.
    struct Batch {
        TexturePtr texture; ///< Plain white when there is none.
        Rect clip;
        int firstIndex = 0;
        int indexCount = 0;
    };
    static constexpr Rect kNoClip{0, 0, 16384, 16384};

    /// `indices` count from the first of these vertices. Joins the last batch when texture and clip are the same.
    void AddTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                      const TexturePtr& texture = nullptr, Rect clip = kNoClip);
    /// The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners, const TexturePtr& texture = nullptr, Rect clip = kNoClip);
    void AddRect(Rect rect, Color color, const TexturePtr& texture = nullptr, Rect uv = {0, 0, 1, 1},
                 Rect clip = kNoClip);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void Extend(const TexturePtr& texture, Rect clip, int indexCount);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
};

} // namespace bw
