/*
 * Inverts frames, and tests and transforms boxes held as centre and extents.
 */
#include "engine/core/geometry.h"

namespace bw {

Vec3 Affine::InverseVector(Vec3 v) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    // Cramer's rule, which also undoes scale and skew, where a transpose would not.
    return Vec3{Dot(v, Cross(y, z)), Dot(v, Cross(z, x)), Dot(v, Cross(x, y))} / determinant;
}

std::array<Vec3, 8> Bounds::Corners() const {
    std::array<Vec3, 8> corners;
    // The bits of `i` pick the signs: 5 (binary 101) gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[i] = center + extents * Vec3{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
    return corners;
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, kZero}); }

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = Abs(other.center - center) - extents - other.extents;
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Bounds Bounds::Transformed(const Affine& frame) const {
    // Absolute axes give the furthest reach along each outer axis, whatever the signs.
    return {frame.Point(center), Abs(frame.x) * extents.x + Abs(frame.y) * extents.y + Abs(frame.z) * extents.z};
}

} // namespace bw
