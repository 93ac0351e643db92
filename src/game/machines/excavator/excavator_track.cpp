/*
 * Derives a speed for each belt from the chassis's motion, then scrolls the belt textures and
 * feeds the animator with it. Velocities are first brought into the chassis's own axes, so the
 * result does not depend on its heading.
 */
#include "game/machines/excavator/excavator_track.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

void ExcavatorTrack::OnFrame() {
    if (!r || framesPerRefresh <= 0 || Time::Frame() % framesPerRefresh != 0) return;
    const Transform& chassis = r->transform();
    const float turn = chassis.InverseTransformDirection(r->angularVelocity()).y * trackAngleFactor;
    const Vec3 velocity = chassis.InverseTransformDirection(r->velocity());
    const float forward = velocity.z * trackForwardFactor, side = velocity.x * trackRightFactor;
    // With a forward part of 2, no slide, a turning factor of -1 and a yaw rate of 0.5, turn is
    // -0.5: the left belt runs at 2.5 and the right at 1.5.
    leftTrackSpeed = forward - turn + side;
    rightTrackSpeed = forward + turn - side;
    RunBelts(leftTrack, leftTrackSpeed);
    RunBelts(rightTrack, rightTrackSpeed);
    if (!a) return;
    if (!leftTrackAnimatorParameter.empty()) a->SetFloat(leftTrackAnimatorParameter, leftTrackSpeed);
    if (!rightTrackAnimatorParameter.empty()) a->SetFloat(rightTrackAnimatorParameter, rightTrackSpeed);
}

void ExcavatorTrack::RunBelts(const RefList<MeshRenderer>& belts, float speed) const {
    for (const Ref<MeshRenderer>& belt : belts) {
        if (!belt || !belt->material) continue;
        Vec2& offset = belt->OwnMaterial()->textureOffset;
        // Wrapping by whole repeats keeps the number small without a visible jump: at a repeat of
        // 1, 1.25 becomes 0.25 and -1.25 becomes -0.25. Zero or less turns wrapping off.
        if (offsetResetFactor > 0 && std::abs(offset.y) >= offsetResetFactor)
            offset.y = std::fmod(offset.y, offsetResetFactor);
        offset.y += speed * trackTilingFactor * Time::Delta();
    }
}

} // namespace bw
