#pragma once

#include "engine/core/geometry.h"

/// Between the world and its ground plane, and the cleaning of poses.
namespace bw::VectorUtils {

constexpr Vec2 xz(Vec3 v) { return {v.x, v.z}; }
constexpr Vec2 xy(Vec3 v) { return {v.x, v.y}; }
constexpr Vec3 to3D(Vec2 v, float height = 0) { return {v.x, height, v.y}; }

/// Normalises the axes.
Vec2 ToLocalCoordinates(Vec2 v, Vec2 xAxis, Vec2 yAxis, Vec2 origin);
/// Takes the axes as they are.
constexpr Vec2 ToGlobalCoordinates(Vec2 v, Vec2 xAxis, Vec2 yAxis, Vec2 origin) {
    return origin + v.x * xAxis + v.y * yAxis;
}

struct ParallelAndPerpendicular {
    Vec2 parallel, perpendicular;
};
/// `other` is normally of unit length.
ParallelAndPerpendicular GetParallelAndPerpendicular(Vec2 v, Vec2 other);

/// Counter-clockwise, which on a vector from `xz` is the opposite of a positive yaw.
Vec2 Rotate(Vec2 v, float degrees);
/// A quarter turn clockwise: a yaw of +90 degrees.
constexpr Vec2 Right(Vec2 v) { return {v.y, -v.x}; }

constexpr float GetBoxVolume(Vec3 size) { return size.x * size.y * size.z; }
constexpr float GetBoxVolume(const Bounds& bounds) { return GetBoxVolume(bounds.size()); }

/// Lets a NaN through.
Vec3 ClampAxis(Vec3 v, float min, float max);
/// A NaN counts as inside.
bool isClamped(Vec3 v, float min, float max);

// To these four, an infinity is a NaN too.

Vec3 ClampNaN(Vec3 v, float replacementValue);
/// The result need not be of unit length.
Quat ClampNaN(Quat q, float replacementValue);
inline bool isNaN(Vec3 v) { return !IsFinite(v); }
inline bool isNaN(Quat q) { return !IsFinite(q); }

} // namespace bw::VectorUtils
