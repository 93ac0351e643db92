#include "engine/core/quat.h"

#include <glm/gtc/quaternion.hpp>

namespace bw {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(unit, std::abs(unit.y) < 0.9f ? kUp : kRight)); }

/// Rounding noise just under 0 reads as 0, not as nearly a full turn.
float ToPositiveDegrees(double radians) {
    constexpr float kNoise = 1e-4f;
    const auto degrees = float(glm::degrees(radians));
    if (degrees < -kNoise) return degrees + 360;
    return degrees > 0 ? degrees : 0;
}

} // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (degrees == 0 || Length(axis) <= kTinyLength) return {};
    const Vec3 scaled = Normalized(axis) * SinDeg(degrees / 2);
    return {scaled.x, scaled.y, scaled.z, CosDeg(degrees / 2)};
}

Quat Quat::Look(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == kZero) return FromTo(kForward, forward);
    return Normalized(FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) return {};
    const float cosine = Dot(from, to);
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    const Vec3 axis = Cross(from, to);
    return Normalized(Quat{axis.x, axis.y, axis.z, 1 + cosine});
}

Vec3 Quat::ToEuler() const {
    // In double, so that angles near the poles still read back to a hundredth of a degree.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    const double cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about one axis. All of it counts as yaw.
    if (cosPitch < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 imaginary{x, y, z};
    const float sine = Length(imaginary);
    degrees = 2 * Atan2Deg(sine, w);
    axis = sine > 1e-8f ? imaginary / sine : kRight;
}

Quat Normalized(Quat q) {
    const float lengthSquared = Dot(q, q);
    // Leaving a unit rotation alone lets a pose that is read and written back stay the same to the bit.
    if (std::abs(lengthSquared - 1) < 4e-7f) return q;
    if (lengthSquared < 1e-30f) return {};
    const float length = std::sqrt(lengthSquared);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return 2 * Atan2Deg(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w));
}

Quat Lerp(Quat a, Quat b, float t) {
    const float side = Sign(Dot(a, b));
    return Normalized(
        Quat{Lerp(a.x, b.x * side, t), Lerp(a.y, b.y * side, t), Lerp(a.z, b.z * side, t), Lerp(a.w, b.w * side, t)});
}

Quat Slerp(Quat a, Quat b, float t) { return Normalized(FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t)))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

} // namespace bw
