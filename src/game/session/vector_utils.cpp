/*
 * Changes vectors between frames on the ground plane, and bounds or repairs components that are
 * out of range or not finite.
 */
#include "game/session/vector_utils.h"

namespace bw::VectorUtils {
namespace {

float FiniteOr(float value, float replacement) { return std::isfinite(value) ? value : replacement; }

} // namespace

Vec2 ToLocalCoordinates(Vec2 v, Vec2 xAxis, Vec2 yAxis, Vec2 origin) {
    const Vec2 offset = v - origin;
    // Lengths stay in the units of `v`: an offset of (6, 0) on the axis (2, 0) gives 6, not 3.
    return {Dot(offset, Normalized(xAxis)), Dot(offset, Normalized(yAxis))};
}

ParallelAndPerpendicular GetParallelAndPerpendicular(Vec2 v, Vec2 other) {
    // No division by the squared length of `other`, hence the need for a unit vector. The two
    // parts add up to `v` in either case.
    const Vec2 parallel = Dot(v, other) * other;
    return {parallel, v - parallel};
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sin = SinDeg(degrees), cos = CosDeg(degrees);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec3 ClampAxis(Vec3 v, float min, float max) {
    return {Clamp(v.x, min, max), Clamp(v.y, min, max), Clamp(v.z, min, max)};
}

bool isClamped(Vec3 v, float min, float max) {
    const auto outside = [=](float value) { return value < min || value > max; };
    // Comparisons with a NaN are false, so it is never found outside. Both limits count as inside.
    return !outside(v.x) && !outside(v.y) && !outside(v.z);
}

Vec3 ClampNaN(Vec3 v, float replacementValue) {
    return {FiniteOr(v.x, replacementValue), FiniteOr(v.y, replacementValue), FiniteOr(v.z, replacementValue)};
}

Quat ClampNaN(Quat q, float replacementValue) {
    const Vec3 axis = ClampNaN(Vec3{q.x, q.y, q.z}, replacementValue);
    return {axis.x, axis.y, axis.z, FiniteOr(q.w, replacementValue)};
}

} // namespace bw::VectorUtils
