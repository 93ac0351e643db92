/*
 * Joins two moving parts by a ram whose halves hang on them, so each eye travels with its part and
 * only the directions need upkeep. `AddRam` sizes and links the halves, and `Align` then turns
 * them towards each other on enabling and each late frame.
 */
#include "content/models/machine/ram_linkage.h"

#include "content/models/machine/fittings.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models {
namespace {

/// Of the distance between the eyes when the ram is built.
constexpr float kBarrelShare = 0.62f, kRodShare = 0.6f;

void PointAt(Transform& half, Vec3 target) {
    const Vec3 direction = target - half.position();
    // Eyes that coincide give no direction, so the half keeps its last rotation.
    if (LengthSquared(direction) < Square(kTinyLength)) return;
    const Vec3 hinge = half.parent() ? half.parent()->TransformDirection(kRight) : kRight;
    half.SetRotation(Quat::Look(direction, Cross(Normalized(direction), hinge)));
}

} // namespace

void RamLinkage::Align() const {
    if (!barrel || !rod) return;
    const Vec3 barrelEye = barrel->position(), rodEye = rod->position();
    PointAt(*barrel, rodEye);
    PointAt(*rod, barrelEye);
}

RamLinkage& AddRam(Object& base, Vec3 baseEye, Object& moving, Vec3 movingEye, float radius, std::string name) {
    // Measured in world space, so pose both parts before the call.
    const float reach =
        Distance(base.transform().TransformPoint(baseEye), moving.transform().TransformPoint(movingEye));
    Object& barrel = base.Child(name + "Barrel").At(baseEye);
    Object& rod = moving.Child(name + "Rod").At(movingEye);
    barrel.Add<MeshRenderer>(RamBarrel(reach * kBarrelShare, radius));
    rod.Add<MeshRenderer>(RamRod(reach * kRodShare, radius));
    RamLinkage& linkage = barrel.Add<RamLinkage>();
    linkage.barrel = barrel.transform();
    linkage.rod = rod.transform();
    linkage.Align();
    return linkage;
}

} // namespace bw::models
