/*
 * Provides two- and three-component vectors as plain values with component-wise operators, plus
 * free functions for lengths, angles, blends and projections. The templates over `AnyVec` serve
 * both types from one body, resting on the overloads of `Dot`. `Same` keeps later operands out of
 * type deduction, so `Distance(v, {1, 2})` compiles for a `Vec2`. `Normalized` and `Near` take
 * `kTinyLength` as their limit, and `Angle` answers in degrees.
 */
#pragma once

#include "engine/core/math.h"

#include <concepts>

// Space is left-handed: x right, y up, z forward.
namespace bw {

struct Vec2 {
    float x = 0, y = 0;

    /// Exact. `Near` tolerates rounding.
    constexpr bool operator==(const Vec2&) const = default;
    // Any index other than 0 gives y; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vec2 operator+(Vec2 b) const { return {x + b.x, y + b.y}; }
    constexpr Vec2 operator-(Vec2 b) const { return {x - b.x, y - b.y}; }
    // Component by component; `Dot` gives the scalar product.
    constexpr Vec2 operator*(Vec2 b) const { return {x * b.x, y * b.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    /// Exact. `Near` tolerates rounding.
    constexpr bool operator==(const Vec3&) const = default;
    // Any index other than 0 and 1 gives z, so a wrong one goes unnoticed.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }

    constexpr Vec3 operator+(Vec3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vec3 operator-(Vec3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vec3 operator*(Vec3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
};

inline constexpr Vec3 kZero{0, 0, 0}, kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0}, kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0}, kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1}, kBack{0, 0, -1};

/// Lengths up to this count as zero.
inline constexpr float kTinyLength = 1e-5f;

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The z that the 3D product would have: positive when b lies counter-clockwise of a, so (1, 0) and
// (0, 1) give 1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// The order of the operands sets the sign: `Cross(kRight, kUp)` is `kForward`, the other way round
// it is `kBack`.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Taken for each component on its own, so the result may be neither a nor b: (1, 5, 0) and (2, 3,
// 0) give (1, 3, 0).
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }
inline Vec3 Abs(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class V>
concept AnyVec = std::same_as<V, Vec2> || std::same_as<V, Vec3>;
/// A later operand, which takes its type from the first and may therefore be written in braces.
template <class V>
using Same = std::type_identity_t<V>;

// A table of one-liners reads best as one.
// clang-format off
template <AnyVec V> constexpr float LengthSquared(V v) { return Dot(v, v); }
template <AnyVec V> float Length(V v) { return std::sqrt(Dot(v, v)); }
template <AnyVec V> constexpr float DistanceSquared(V a, Same<V> b) { return LengthSquared(a - b); }
template <AnyVec V> float Distance(V a, Same<V> b) { return Length(a - b); }
// Compares squares, which spares the root and keeps it usable in constant expressions.
template <AnyVec V> constexpr bool Near(V a, Same<V> b) { return DistanceSquared(a, b) < Square(kTinyLength); }
// A t outside 0..1 runs on past the ends. At t = 1 rounding may leave the result slightly off b.
template <AnyVec V> constexpr V LerpUnclamped(V a, Same<V> b, float t) { return a + (b - a) * t; }
template <AnyVec V> constexpr V Lerp(V a, Same<V> b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// clang-format on

/// The zero vector when `v` is too short to have a direction.
template <AnyVec V>
V Normalized(V v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : V{};
}

template <AnyVec V>
V ClampLength(V v, float maxLength) {
    // The root is taken only when the vector is too long. (3, 4) with a limit of 2.5 compares 25
    // with 6.25 and is scaled by 2.5 / 5 to (1.5, 2). A zero vector comes back as it is, so its
    // length never divides.
    return LengthSquared(v) > Square(maxLength) ? v * (maxLength / Length(v)) : v;
}

template <AnyVec V>
V MoveTowards(V current, Same<V> target, float maxStep) {
    const float distance = Distance(current, target);
    // Within reach the target itself is returned, so the movement ends on it exactly instead of
    // circling it by rounding. From 0 to 10 on one axis with a step of 3, the offset is scaled by
    // 3 / 10. The test for 0 keeps a negative step from dividing by zero.
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

/// In 0..180; 0 when either vector is zero.
template <AnyVec V>
float Angle(V a, Same<V> b) {
    // One root of the product stands for the product of two lengths.
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    // Rounding can carry the cosine of parallel vectors just past 1, where `acos` would give NaN;
    // hence the clamp.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

/// Positive when `to` lies counter-clockwise of `from`.
inline float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(Cross(from, to)); }
/// Positive when a positive turn about `axis` takes `from` towards `to`.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

/// Apart on the ground plane, heights aside.
inline float FlatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) gives 6 / 4
// = 1.5 times `onto`, which is (3, 0, 0).
constexpr Vec3 Project(Vec3 v, Vec3 onto) { return onto * DivideOrZero(Dot(v, onto), Dot(onto, onto)); }
// Like `onto` above, `normal` need not have length 1.
constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

} // namespace bw
