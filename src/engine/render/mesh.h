#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

/// Triangles in main memory, for drawing and for colliders. A front face runs clockwise.
///
/// The arrays may be edited in place; call `Changed` afterwards. `normals`, `colors` and `uvs` are each either empty or
/// as long as `vertices`.
class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<int> triangles; ///< Three vertex indices each.

    /// Tells whatever holds a copy of the mesh, and `bounds`, that it is out of date.
    void Changed() { version_ = NextVersion(); }
    /// Smooth over shared vertices, weighted by area. Includes `Changed`.
    void RecalculateNormals();

    const Bounds& bounds() const;
    int triangleCount() const { return int(triangles.size() / 3); }
    /// Differs after every `Changed`.
    std::uint64_t version() const { return version_; }

private:
    static std::uint64_t NextVersion();

    std::uint64_t version_ = NextVersion();
    mutable std::uint64_t boundsVersion_ = 0;
    mutable Bounds bounds_;
};

/// Meshes are shared between objects. Copy one before changing it for a single object.
using MeshPtr = std::shared_ptr<Mesh>;

} // namespace bw
