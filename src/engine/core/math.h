#pragma once

#include <cmath>
#include <limits>

// Scalar helpers. Game arithmetic is 32-bit float, and angles are in degrees.
namespace bw {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kLargestFloat = std::numeric_limits<float>::max();

/// Lets a NaN through, and tolerates `low > high` (the lower bound is tested first).
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Square(float value) { return value * value; }
/// -1 for a negative value, otherwise +1 (also for 0).
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// `numerator / denominator`, or 0 when there is nothing to divide by.
constexpr float DivideOrZero(float numerator, float denominator) {
    return denominator == 0 ? 0 : numerator / denominator;
}

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return Clamp01(DivideOrZero(value - a, b - a)); }
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}
inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
/// The shortest turn from one angle to another, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxStep) {
    return MoveTowards(current, current + DeltaAngle(current, target), maxStep);
}

inline float SinDeg(float degrees) { return std::sin(degrees * kDegToRad); }
inline float CosDeg(float degrees) { return std::cos(degrees * kDegToRad); }
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

/// Truncates towards zero. Unlike a cast it is defined everywhere: it saturates, and NaN gives 0.
int TruncateToInt(float value);
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
/// Adds 0.5 and truncates: how coin amounts are rounded.
inline int RoundHalfUp(float value) { return TruncateToInt(value + 0.5f); }

/// Equal but for float rounding.
bool Approximately(float a, float b);
/// Follows `target` like a critically damped spring; `velocity` carries the state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
/// Smooth noise in about 0..1, with features one unit wide.
float PerlinNoise(float x, float y);

} // namespace bw
