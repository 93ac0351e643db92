// The guidance of a carried element: towards the nearest free ghost of its shape, and ready when close enough.
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/snappable_object.h"

#include <cmath>

namespace bw {
namespace {

constexpr float kGuidedDrag = 3;           ///< Near a target, so that it settles instead of swinging past.
constexpr float kNoRotationTest = 360;     ///< Degrees of `minRotationToSnap` from which rotation is not guided.
constexpr float kJumpAngle = 3;            ///< Degrees within which it takes the target's rotation outright.
constexpr float kSameRotation = 1 - 1e-6f; ///< Absolute dot product of two rotations that count as one.
// Readiness comes a little inside the snap distance and goes a little outside it, so that a load swinging across
// the edge does not flicker between the two.
constexpr float kReadyShare = 0.95f;
constexpr float kLostShare = 1.05f;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kBearingUp = 0.7f; ///< Of a contact's normal upwards, from which it bears the element.

/// Degrees between two rotations, as the guidance measures them.
float AngleBetween(Quat a, Quat b) {
    const float dot = std::abs(Dot(a, b));
    if (dot > kSameRotation) return 0;
    return 2 * std::acos(std::min(dot, 1.0f)) * kDegreesPerRadian;
}

} // namespace

void SnappableObject::Guide() {
    const Vec3 here = transform().position();
    Ref<Object> nearest;
    float best = minDistToRotate;
    for (const Ref<Object>& target : targetPostions) {
        // Another crane may have filled a target since this element was lifted.
        if (!target || (task && task->IsFilled(target))) continue;
        const float distance = Distance(here, target->transform().position());
        if (distance < best) {
            best = distance;
            nearest = target;
        }
    }
    if (!nearest) nearest = FirstOpenTarget();
    if (!nearest) return;
    if (best < minDistToRotate) {
        if (_rigidbody) _rigidbody->drag = kGuidedDrag;
        if (minRotationToSnap < kNoRotationTest) TurnTowards(nearest->transform(), best);
    }
    if (best < kReadyShare * minDistToSnap && currAngle < minRotationToSnap && nearest != snappedTarget) {
        // Moving from one ready target to a nearer one keeps the element ready and tells the player only once.
        if (canSnapp && snappedTarget && task) task->HighlightTarget(false, snappedTarget);
        snappedTarget = nearest;
        if (!canSnapp) {
            CanSnapp();
            QLNotifications2::Instance().SendNotification(NotificationTypes::CRANE_CARGO_IS_READY_DISCONNECT);
        } else if (task) {
            task->HighlightTarget(true, snappedTarget);
        }
    } else if (best > kLostShare * minDistToSnap && nearest == snappedTarget && canSnapp) {
        CantSnappAnymore();
        snappedTarget = nullptr;
    }
}

Ref<Object> SnappableObject::FirstOpenTarget() const {
    for (const Ref<Object>& target : targetPostions)
        if (target && !(task && task->IsFilled(target))) return target;
    return nullptr;
}

void SnappableObject::NoteSupport(const Contact& contact) {
    if (!contact.other || contact.other->object().IsWithin(object())) return;
    for (const ContactPoint& point : contact.points)
        if (point.normal.y > kBearingUp) {
            supportedFrame_ = Time::Frame();
            return;
        }
}

bool SnappableObject::Supported() const { return Time::Frame() - supportedFrame_ <= 1; }

void SnappableObject::TurnTowards(const Transform& target, float distance) {
    const Quat wanted = target.rotation();
    currAngle = AngleBetween(transform().rotation(), wanted);
    // While it still rests on what it lay on, as a slender piece that the hook lifts by one end, the lifting stands it
    // up: tilted about its eye, its other end would be driven into the ground, which throws it off the hook. Turned
    // about the vertical, as onto a ghost beside the one that it stands on, it stays on its foot.
    if (Supported() && Angle(transform().up(), target.up()) > kJumpAngle) return;
    const float share = currAngle < kJumpAngle || distance <= 0 ? 1 : std::min(1.0f, Time::Delta() * minDistToRotate / distance);
    // It turns about the point where it hangs: turned about its own origin, which may lie metres below, the sling
    // would yank it back every frame, and the load would climb its own hook.
    const Vec3 hung = toConnect ? toConnect->transform().position() : transform().position();
    transform().SetRotation(share >= 1 ? wanted : Lerp(transform().rotation(), wanted, share));
    if (toConnect) transform().SetPosition(transform().position() + hung - toConnect->transform().position());
}

} // namespace bw
