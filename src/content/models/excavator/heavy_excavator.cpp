#include "content/models/excavator/heavy_excavator.h"

#include "content/models/excavator/assembly.h"
#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/parts.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/ram_linkage.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::excavator {
namespace {

using namespace palette;

constexpr float k = kHeavyScale;
constexpr Vec3 kPart{k, k, k};
/// The boom and the arm are stretched along their length only, so that their pins stay round.
constexpr Vec3 kLongPart{k, k* kHeavyBoomStretch, k* kHeavyBoomStretch};
constexpr float kRamRadius = 0.055f * k;
constexpr float kCabScale = 1.1f;
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.2f, kCoarseHeight = 0.012f;
constexpr float kBoomRest = -12, kArmRest = 14, kBucketRest = 18; ///< Degrees about x: parked.

constexpr Vec3 Scaled(Vec3 v, Vec3 by) { return {v.x * by.x, v.y * by.y, v.z * by.z}; }

MeshPtr Grown(std::string_view key, const MeshPtr& part, Vec3 by) {
    return Cached(MeshKey(std::string("heavy excavator ") += key, by),
                  [&](Model& m) { m.Add(*part, Affine::Of({}, {}, by)); });
}

/// Fills the deck between the cab and the counterweight with a locker, and deepens the counterweight. The cab is part
/// of the same mesh, since it turns with the deck.
MeshPtr Superstructure() {
    return Cached("heavy excavator superstructure", [](Model& m) {
        m.Add(*RevolvingFrame(), Affine::Of({}, {}, kPart));
        const Vec3 cabFloor{kCabCenter.x * k - 0.1f, kDeck * k, kCabCenter.z * k + 0.55f};
        m.Add(*OperatorCab(), Affine::Of(cabFloor, {}, kOne * kCabScale));
        const float deck = kDeck * k, left = -kUpperWidth / 2 * k + 0.08f;
        m.Block({left, deck, -1.3f}, {left + 1.3f, deck + 0.75f, 0.1f}, Glossy(kYellow), 0.05f);
        m.Panel({left + 0.65f, deck + 0.4f, 0.105f}, kForward, {1.0f, 0.5f}, kCharcoal);
        // The extra weight hangs low behind, as a slab under the tail.
        m.Block({-1.3f, 0.05f, -kTailRadius * k - 0.12f}, {1.3f, 0.36f, -kTailRadius * k + 0.5f}, kCharcoal, 0.05f);
        m.DarkenTowards(0, 0.4f);
    });
}

} // namespace

void BuildHeavyExcavator(Object& root) {
    root.Add<MeshRenderer>(Grown("undercarriage", Undercarriage(), kPart));
    const TrackShape track{kTrack.length * k, kTrack.height * k, kTrack.width * k};
    AddTrack(root, kLeftTrack, {-kTrackGauge * k / 2, 0, 0}, track);
    AddTrack(root, kRightTrack, {kTrackGauge * k / 2, 0, 0}, track);

    Object& upper = AddPart(root, kUpper, kSlewPivot * k, Superstructure());
    Object& boom = AddPart(upper, kBoom, kBoomPivot * k, Grown("boom", Boom(), kLongPart), kBoomRest);
    Object& arm = AddPart(boom, kArm, Scaled(kArmPivot, kLongPart), Grown("arm", DiggingArm(), kLongPart), kArmRest);
    Object& bucket =
        AddPart(arm, kBucket, Scaled(kBucketPivot, kLongPart), Grown("bucket", Bucket(), kPart), kBucketRest);
    AddRam(upper, kBoomRamEye * k, boom, Scaled(kBoomRamRodEye, kLongPart), kRamRadius, "BoomRam");
    AddRam(boom, Scaled(kArmRamEye, kLongPart), arm, Scaled(kArmRamRodEye, kLongPart), kRamRadius, "ArmRam");
    AddRam(arm, Scaled(kBucketRamEye, kLongPart), bucket, kBucketRamRodEye * k, kRamRadius * 0.85f, "BucketRam");
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template HeavyExcavator() { return {"Heavy Excavator", BuildHeavyExcavator}; }

} // namespace bw::models::excavator
