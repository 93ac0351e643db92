/*
 * Keeps what is derived from a mesh's arrays in step with them by version number. `Changed` takes
 * a new number, and `bounds` measures the vertices again only when its own number differs.
 */
#include "engine/render/mesh.h"

namespace bw {

std::uint64_t Mesh::NextVersion() {
    // The first number is 1, so a `boundsVersion_` of 0 matches no mesh and the first call
    // measures.
    static std::uint64_t last = 0;
    return ++last;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), kZero);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Its length is twice the triangle's area, so adding it unnormalised gives large faces
        // more weight.
        const Vec3 face = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (const int corner : {a, b, c}) normals[corner] += face;
    }
    // Not `Normalized`: a millimetre's triangle has an area that it would take for nothing.
    for (Vec3& normal : normals) normal *= DivideOrZero(1, Length(normal));
    Changed();
}

const Bounds& Mesh::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    Vec3 min = vertices.empty() ? kZero : vertices.front(), max = min;
    for (const Vec3 vertex : vertices) {
        min = Min(min, vertex);
        max = Max(max, vertex);
    }
    boundsVersion_ = version_;
    return bounds_ = Bounds::FromMinMax(min, max);
}

} // namespace bw
