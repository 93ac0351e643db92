/*
 * Each late frame blends the link's world angle from `armMax` to `armMin` by the bucket's clamped
 * share of `scoopMin`.
 */
#include "game/vehicles/visuals/scoop_arm.h"

namespace bw {

void ScoopArm::OnLateFrame() {
    if (!scoop) return;
    const float share = Clamp01(DivideOrZero(scoop->euler().x, float(scoopMin)));
    const float angle = float(armMax) + float(armMin - armMax) * share;
    transform().SetRotation(Quat::AngleAxis(angle, -kRight));
}

} // namespace bw
