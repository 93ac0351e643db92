#pragma once

#include "engine/core/vector.h"

namespace bw {

/// A rotation; the default is none. +90 degrees about y takes +z to +x.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Degrees, applied about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Turns +z to `forward`, with +y as near to `up` as it can be. No rotation for a zero `forward`.
    static Quat Look(Vec3 forward, Vec3 up = kUp);
    /// The shortest turn that takes one direction to the other.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// The angles that `Euler` takes, each in 0..360. The x angle never reads back past a quarter turn.
    Vec3 ToEuler() const;
    void ToAngleAxis(float& degrees, Vec3& axis) const;

    constexpr bool operator==(const Quat&) const = default;

    /// `b` first, then this.
    constexpr Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 axis{x, y, z};
        const Vec3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
inline bool IsFinite(Quat q) { return IsFinite(Vec3{q.x, q.y, q.z}) && std::isfinite(q.w); }
/// No rotation when `q` is all zeros.
Quat Normalized(Quat q);
/// Degrees between two rotations, in 0..180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace bw
