#include "game/vehicles/visuals/hydraulic.h"

namespace bw {
namespace {

constexpr float kStillSquared = 1e-10f; ///< Square metres that a target may move and count as still.

/// A yaw or roll of the look that is really a half turn, as the look flips it to reach behind or above.
float HalfTurnOrNone(float degrees) {
    const float size = std::abs(degrees);
    return size > 90 && size < 200 ? 180.0f : 0.0f;
}

} // namespace

void Hydraulic::OnCreate() {
    if (origin) startRot = origin->localRotation();
}

void Hydraulic::OnLateFrame() {
    if (!target) return;
    const Vec3 aim = target->position();
    if (position && DistanceSquared(aim, *position) < kStillSquared) return;
    position = aim;
    if (origin) transform().SetLocalRotation(startRot);
    const Vec3 up = dir == Axis::Up        ? transform().up()
                    : dir == Axis::Forward ? transform().forward()
                                           : transform().right();
    transform().LookAt(aim, up);
    KeepToParentPlane();
}

void Hydraulic::KeepToParentPlane() {
    const Vec3 euler = transform().localEuler();
    transform().SetLocalEuler({euler.x, HalfTurnOrNone(euler.y), HalfTurnOrNone(euler.z)});
}

void HydraulicArm::OnLateFrame() {
    if (!target) return;
    Vec3 scale = transform().localScale();
    scale.z = Distance(transform().position(), target->position());
    transform().SetLocalScale(scale);
}

} // namespace bw
