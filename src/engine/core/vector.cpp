/*
 * Blends two vectors by turning and smooths one over time, built on the quaternion and scalar
 * functions.
 */
#include "engine/core/vector.h"

#include "engine/core/quat.h"

namespace bw {

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    const float lengthA = Length(a), lengthB = Length(b);
    // A vector this short has no direction to turn, and `lengthA` is a divisor below.
    if (lengthA <= kTinyLength || lengthB <= kTinyLength) return Lerp(a, b, t);
    return Slerp(Quat{}, Quat::FromTo(a, b), t) * a * (Lerp(lengthA, lengthB, t) / lengthA);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

} // namespace bw
