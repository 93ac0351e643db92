/*
 * Late in each frame it sets the point between its parent, or the world's origin without one, and
 * the followed transform: from x 2 towards 10, a share of 0.5 gives 6.
 */
#include "game/vehicles/cameras/camera_point.h"

namespace bw {

void CameraPoint::OnCreate() {
    followAxis = {Clamp(followAxis.x, -1, 1), Clamp(followAxis.y, -1, 1), Clamp(followAxis.z, -1, 1)};
}

void CameraPoint::OnLateFrame() {
    if (!followTransform) return;
    const Ref<Transform> parent = transform().parent();
    const Vec3 from = parent ? parent->position() : Vec3{};
    const Vec3 toward = followTransform->position() - from;
    const Vec3 share{Clamp01(followAxis.x), Clamp01(followAxis.y), Clamp01(followAxis.z)};
    transform().SetPosition(from + toward * share);
}

} // namespace bw
