#include "content/models/excavator/compact_excavator.h"

#include "content/models/excavator/assembly.h"
#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/parts.h"
#include "content/models/machine/ram_linkage.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::excavator {
namespace {

constexpr float kRamRadius = 0.055f; ///< Of the boom's, arm's and bucket's rams.
constexpr float kBladeRamRadius = 0.045f;
constexpr Vec3 kBladeRamRodEye{0, 0.06f, 0.44f};

/// Beyond some forty metres a quarter of the triangles do, and at a few hundred it is too small to draw.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.1f, kCoarseHeight = 0.006f;

/// At rest: boom a little raised, arm reaching down and the bucket curled, as a machine is parked.
constexpr float kBoomRest = -8, kArmRest = 10, kBucketRest = 18; ///< Degrees about x.

} // namespace

void BuildCompactExcavator(Object& root) {
    root.Add<MeshRenderer>(Undercarriage());
    AddTrack(root, kLeftTrack, {-kTrackGauge / 2, 0, 0}, kTrack);
    AddTrack(root, kRightTrack, {kTrackGauge / 2, 0, 0}, kTrack);
    Object& blade = AddPart(root, kBlade, kBladePivot, DozerBlade());
    AddRam(root, kBladeRamEye, blade, kBladeRamRodEye, kBladeRamRadius, "BladeRam");

    Object& upper = AddPart(root, kUpper, kSlewPivot, UpperBody());
    Object& boom = AddPart(upper, kBoom, kBoomPivot, Boom(), kBoomRest);
    Object& arm = AddPart(boom, kArm, kArmPivot, DiggingArm(), kArmRest);
    Object& bucket = AddPart(arm, kBucket, kBucketPivot, Bucket(), kBucketRest);
    AddRam(upper, kBoomRamEye, boom, kBoomRamRodEye, kRamRadius, "BoomRam");
    AddRam(boom, kArmRamEye, arm, kArmRamRodEye, kRamRadius, "ArmRam");
    AddRam(arm, kBucketRamEye, bucket, kBucketRamRodEye, kRamRadius * 0.85f, "BucketRam");
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template CompactExcavator() { return {"Compact Excavator", BuildCompactExcavator}; }

} // namespace bw::models::excavator
