#pragma once

#include "engine/core/quat.h"

#include <array>

namespace bw {

/// A place and a facing.
struct Pose {
    Vec3 position;
    Quat rotation;
};

/// A frame in space: three axes, which may be scaled and skewed, and an origin.
struct Affine {
    Vec3 x = kRight, y = kUp, z = kForward;
    Vec3 origin;

    static constexpr Affine Of(Vec3 position, Quat rotation = {}, Vec3 scale = kOne) {
        return {rotation * kRight * scale.x, rotation * kUp * scale.y, rotation * kForward * scale.z, position};
    }

    constexpr Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return origin + Vector(p); }
    /// Zero when the frame is flat.
    Vec3 InverseVector(Vec3 v) const;
    /// Subtracts the origin first, which keeps the precision far from the world's own.
    Vec3 InversePoint(Vec3 p) const { return InverseVector(p - origin); }
    /// Negative when the frame mirrors.
    constexpr float Determinant() const { return Dot(x, Cross(y, z)); }

    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of unit length.

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    static constexpr Bounds FromSize(Vec3 center, Vec3 size) { return {center, size / 2}; }
    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr Vec3 size() const { return extents * 2; }
    std::array<Vec3, 8> Corners() const;

    /// The faces count as inside.
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return Min(Max(point, min()), max()); }
    void Encapsulate(Vec3 point) { *this = FromMinMax(Min(min(), point), Max(max(), point)); }
    void Encapsulate(const Bounds& other) { *this = FromMinMax(Min(min(), other.min()), Max(max(), other.max())); }
    /// The box around this one once it is carried into `frame`.
    Bounds Transformed(const Affine& frame) const;
};

/// An axis-aligned rectangle, from its corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return min() + size() / 2; }

    /// The lower edges count as inside, the upper ones do not.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Touching is not overlapping.
    constexpr bool Overlaps(const Rect& b) const {
        return b.x + b.width > x && b.x < x + width && b.y + b.height > y && b.y < y + height;
    }
};

} // namespace bw
