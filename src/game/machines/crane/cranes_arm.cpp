/*
 * Slides a boom section towards one of its two limits and, on arrival, hands over to its
 * neighbour. The caller keeps the returned section for its next call, which carries the motion
 * along the chain.
 */
#include "game/machines/crane/cranes_arm.h"

namespace bw {
namespace {

constexpr float kArrived = 1e-10f; ///< Square metres.

} // namespace

const Transform& CranesArm::Retracted() const {
    if (lowerLimit) return *lowerLimit;
    // A first section without a limit gets its own place as goal, so it stays put.
    return previous ? previous->transform() : transform();
}

Vec3 CranesArm::LocalPlaceOf(const Transform& limit) const {
    // The limits may hang anywhere in the boom; the section slides in its parent's space.
    const Ref<Object> parent = object().parent();
    return parent ? parent->transform().InverseTransformPoint(limit.position()) : limit.position();
}

CranesArm& CranesArm::Move(float speed) {
    const Transform* goal = speed > 0 ? upperLimit.get() : &Retracted();
    if (!goal) return *this;
    const Vec3 target = LocalPlaceOf(*goal);
    const Vec3 now = transform().localPosition();
    transform().SetLocalPosition(MoveTowards(now, target, std::abs(speed)));
    // The rest of a step is dropped on arrival: 0.03 m short, a step of 0.05 moves 0.03.
    if (LengthSquared(transform().localPosition() - target) >= kArrived) return *this;
    if (speed < 0 && previous) return *previous;
    if (speed > 0 && next) return *next;
    return *this;
}

bool CranesArm::ResetPosition() {
    transform().SetLocalPosition(LocalPlaceOf(Retracted()));
    return bool(previous);
}

} // namespace bw
