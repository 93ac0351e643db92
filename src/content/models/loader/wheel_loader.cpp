/*
 * Builds the wheel loader and the road roller, two machines that bend in the middle. Each has a
 * rear and a front half whose origins both lie at the joint, at z = 0, so turning one half about y
 * bends the machine there. AddRearHalf() and AddWheels() serve both machines with different sizes,
 * while the front halves have meshes of their own. Moving parts form a chain of children, front,
 * arms, bucket and edge for the loader, front and drum for the roller, so each link follows the
 * one before it.
 */
#include "content/models/loader/wheel_loader.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::loader {
namespace {

using namespace palette;

constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;
/// The arms' pivot on the front half, and their length to the bucket's hinge.
constexpr Vec3 kArmPivot{0, 2.25f, 0.85f};
// In the front half's space, like the pivot. The arms and the bucket need it relative to the
// pivot, so both subtract kArmPivot; the difference is (0, -1.45, 2.7).
constexpr Vec3 kArmTip{0, 0.8f, 3.55f};
constexpr float kArmSpread = 0.62f; ///< Of each arm from the middle.

/// The engine, the counterweight and the cab, behind the joint.
void AddRearHalf(Model& m, float wheelRadius, float track, float axle, Color paint) {
    // The body keeps 0.35 inside the middle of the wheels on either side: 0.675 for the loader's
    // track of 2.05, and 0.6 for the roller's 1.9.
    const float half = track / 2 - 0.35f;
    m.Block({-half, wheelRadius * 0.7f, -3.3f}, {half, wheelRadius + 0.95f, -0.35f}, paint, 0.06f);
    // The counterweight is 0.1 wider on either side and overlaps the body from z = -3.3 to -3.15,
    // so the two join without a gap.
    m.Block({-half - 0.1f, wheelRadius * 0.55f, -3.55f}, {half + 0.1f, wheelRadius + 0.75f, -3.15f}, kCharcoal, 0.08f);
    AddGrille(m, {0, wheelRadius + 0.3f, -3.56f}, kBack, {track - 0.9f, 0.5f}, 6);
    AddExhaust(m, {half - 0.2f, wheelRadius + 0.95f, -2.7f}, 0.8f);
    m.Mirrored([&] {
        // `axle` is a signed z, negative behind the joint: the loader passes its axle distance
        // negated, whereas the roller's constant is negative already.
        AddMudguard(m, {track / 2 - 0.1f, wheelRadius, axle}, {track / 2 - 0.1f, wheelRadius, axle}, wheelRadius, 0.55f,
                    paint);
        AddTailLamps(m, {half - 0.15f, wheelRadius + 0.6f, -3.57f});
    });
    AddAxle(m, {track / 2 - 0.3f, wheelRadius, axle});
    m.At({0, kCabFloor, kCabZ}, [&] {
        AddOperatorCab(m, {.size = {1.25f, 1.7f, 1.55f}, .color = paint, .steeringWheel = true});
    });
    AddSteps(m, {-half - 0.1f, kCabFloor - 0.05f, kCabZ}, 3);
    AddBeacon(m, {0, kCabFloor + 1.72f, kCabZ - 0.3f});
    // The stripes are 0.05 narrower than the counterweight at each end, whatever the track,
    // because both widths derive from it.
    AddHazardStripes(m, {0, wheelRadius * 0.75f, -3.56f}, kBack, {track - 0.6f, 0.14f});
}

MeshPtr LoaderRear() {
    return Cached("loader rear half", [](Model& m) {
        AddRearHalf(m, kLoaderWheelRadius, kLoaderTrack, -kLoaderAxle, kYellow);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr LoaderFront() {
    return Cached("loader front half", [](Model& m) {
        const float r = kLoaderWheelRadius;
        // The frame from the joint to the arms' towers, and the towers themselves.
        m.Block({-0.45f, r * 0.6f, 0.15f}, {0.45f, r + 0.45f, 2.3f}, kCharcoal, 0.05f);
        m.Mirrored([&] {
            // The tower is centred on the arm in x and on the pivot in z, from 0.55 to 1.15 about
            // 0.85, so the pin passes through its middle.
            m.Block({kArmSpread - 0.12f, r + 0.2f, 0.55f}, {kArmSpread + 0.12f, kArmPivot.y + 0.15f, 1.15f}, kYellow,
                    0.04f);
            AddMudguard(m, {kLoaderTrack / 2 - 0.1f, r, kLoaderAxle}, {kLoaderTrack / 2 - 0.1f, r, kLoaderAxle}, r,
                        0.55f, kYellow);
            AddLamp(m, {kArmSpread + 0.15f, kArmPivot.y - 0.1f, 1.16f}, kForward, {0.18f, 0.12f});
        });
        AddAxle(m, {kLoaderTrack / 2 - 0.3f, r, kLoaderAxle});
        // The joint's pins.
        m.Cylinder({0, r + 0.1f, 0.05f}, {0, r + 0.5f, 0.05f}, 0.16f, kDarkSteel, 10);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr Arms() {
    return Cached("loader arms", [](Model& m) {
        // The mesh has its origin on the pivot, so that turning the object about x swings the arms
        // there.
        const Vec3 tip = kArmTip - kArmPivot;
        m.Mirrored([&] {
            // Each arm bends down towards the bucket, as a loader's boom does.
            const Vec3 knee{kArmSpread, tip.y * 0.35f + 0.25f, tip.z * 0.62f};
            m.Beam({kArmSpread, 0, 0}, knee, {0.16f, 0.32f}, kYellow, 0.04f);
            m.Beam(knee, {kArmSpread, tip.y, tip.z}, {0.16f, 0.3f}, kYellow, 0.04f);
            AddRam(m, {kArmSpread - 0.05f, -1.1f, 0.25f}, {kArmSpread - 0.05f, tip.y * 0.4f, tip.z * 0.55f}, 0.08f);
            AddPin(m, {kArmSpread, 0, 0}, 0.4f, 0.09f);
        });
        m.Beam({-kArmSpread, tip.y * 0.45f, tip.z * 0.6f}, {kArmSpread, tip.y * 0.45f, tip.z * 0.6f}, {0.2f, 0.2f},
               kCharcoal);
    });
}

MeshPtr Bucket() {
    return Cached("loader bucket", [](Model& m) {
        // The side outline, from the hinge at the origin: a curved back down to a flat floor ending in the edge.
        const float d = kBucketDepth, h = kBucketHeight;
        const Profile side{{0, 0.2f},         {0.05f, -0.25f}, {0.18f, -0.55f},         {0.4f, -h + 0.25f},
                           {0.7f, -h + 0.2f}, {d, -h + 0.18f}, {d + 0.05f, -h + 0.22f}, {0.35f, 0.28f}};
        m.ExtrudeX(side, -kBucketWidth / 2, kBucketWidth / 2, kCharcoal, 0.02f);
        // Its inside shows the wear of the soil.
        m.Panel({0, -h + 0.27f, 0.6f}, kUp, {kBucketWidth - 0.1f, 0.6f}, kDarkSteel);
        m.Mirrored([&] {
            m.Block({kBucketWidth / 2 - 0.04f, -h + 0.2f, 0}, {kBucketWidth / 2 + 0.02f, 0.25f, d}, kYellow, 0.01f);
        });
        // Seven teeth have six gaps: from x = -1.05 to 1.05 in steps of 0.35, for a bucket 2.5
        // wide.
        for (int tooth = 0; tooth < 7; ++tooth) {
            const float x = -kBucketWidth / 2 + 0.2f + float(tooth) * (kBucketWidth - 0.4f) / 6;
            m.Box({x, -h + 0.2f, d + 0.09f}, {0.08f, 0.05f, 0.16f}, kSteel, Model::kSharp);
        }
    });
}

MeshPtr RollerRear() {
    return Cached("roller rear half", [](Model& m) {
        AddRearHalf(m, kRollerWheelRadius, kRollerTrack, kRollerRearAxle, kOrange);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr RollerYoke() {
    return Cached("roller yoke", [](Model& m) {
        // `half` sets the cheeks 0.02 clear of the drum's ends: their inner faces are at 1.07 and
        // the drum ends at 1.05.
        const float top = kDrumRadius * 2 + 0.25f, half = kDrumWidth / 2 + 0.12f;
        m.Block({-half, kDrumRadius * 2 - 0.1f, 0.4f}, {half, top, kDrumAxle + 0.4f}, kOrange, 0.05f);
        m.Mirrored([&] {
            m.Block({half - 0.1f, kDrumRadius - 0.2f, kDrumAxle - 0.45f}, {half + 0.02f, top, kDrumAxle + 0.45f},
                    kOrange, 0.03f);
            AddLamp(m, {half - 0.25f, top - 0.1f, kDrumAxle + 0.41f}, kForward, {0.18f, 0.12f});
        });
        // The neck ends at z = 0.6, well behind the drum, whose rear is at 1.75 - 0.75 = 1.0.
        m.Block({-0.4f, kRollerWheelRadius * 0.6f, 0.1f}, {0.4f, kDrumRadius * 2, 0.6f}, kCharcoal, 0.04f);
        // A scraper bar rides just over the drum's front.
        m.Beam({-kDrumWidth / 2, 0.3f, kDrumAxle + kDrumRadius + 0.06f},
               {kDrumWidth / 2, 0.3f, kDrumAxle + kDrumRadius + 0.06f}, {0.06f, 0.12f}, kCharcoal);
        AddHazardStripes(m, {0, top - 0.12f, kDrumAxle + 0.41f}, kForward, {kDrumWidth - 0.2f, 0.14f});
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr DrumMesh() {
    return Cached("roller drum", [](Model& m) {
        // The axis runs along x through the origin, so turning the object about x rolls the drum
        // in place.
        m.Cylinder({-kDrumWidth / 2, 0, 0}, {kDrumWidth / 2, 0, 0}, kDrumRadius, kSteel, 24);
        m.Mirrored([&] {
            // The hub stands 0.05 out of the drum's end, to 1.10, and so reaches into the yoke's
            // cheek.
            m.Cylinder({kDrumWidth / 2 - 0.02f, 0, 0}, {kDrumWidth / 2 + 0.05f, 0, 0}, 0.3f, kCharcoal, 12);
        });
    });
}

void AddWheels(Object& front, Object& rear, float radius, float track, float frontAxle, float rearAxle,
               bool withFront) {
    const MeshPtr wheel = Wheel(radius, 0.6f, Tread::OffRoad, kYellow);
    for (int i = 0; i < 4; ++i) {
        // The index follows kWheels: front before rear, left before right. Skipping the front pair
        // leaves the rear ones their indices, and with them their names.
        const bool isFront = i < 2, left = i % 2 == 0;
        if (isFront && !withFront) continue;
        const float x = (track / 2) * (left ? -1 : 1);
        (isFront ? front : rear)
            .Child(std::string(kWheels[i]))
            .At({x, radius, isFront ? frontAxle : rearAxle})
            .Add<MeshRenderer>(wheel);
    }
}

} // namespace

void BuildWheelLoader(Object& root) {
    Object& rear = root.Child(std::string(kRear));
    rear.Child("Body").Add<MeshRenderer>(LoaderRear());
    // An empty child at the origin, which marks the joint and moves with the rear half.
    rear.Child(std::string(kJoint));
    Object& front = root.Child(std::string(kFront));
    front.Child("Body").Add<MeshRenderer>(LoaderFront());
    Object& arms = front.Child(std::string(kArms)).At(kArmPivot);
    arms.Add<MeshRenderer>(Arms());
    Object& bucket = arms.Child(std::string(kBucket)).At(kArmTip - kArmPivot);
    bucket.Add<MeshRenderer>(Bucket());
    // An empty marker at the cutting edge. As the bucket's child it follows the arms and the
    // bucket; with both at 0 it is at y = 0.8 - 0.75 = 0.05 and z = 3.55 + 1.05 = 4.6.
    bucket.Child(std::string(kBucketEdge)).At({0, -kBucketHeight + 0.2f, kBucketDepth});
    AddWheels(front, rear, kLoaderWheelRadius, kLoaderTrack, kLoaderAxle, -kLoaderAxle, true);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

void BuildRoadRoller(Object& root) {
    Object& rear = root.Child(std::string(kRear));
    rear.Child("Body").Add<MeshRenderer>(RollerRear());
    rear.Child(std::string(kJoint));
    Object& front = root.Child(std::string(kFront));
    front.Child("Body").Add<MeshRenderer>(RollerYoke());
    Object& drum = front.Child(std::string(kDrum)).At({0, kDrumRadius, kDrumAxle});
    drum.Add<MeshRenderer>(DrumMesh());
    // This marker belongs to the front half and not to the drum, or it would circle the axle as
    // the drum rolls.
    front.Child(std::string(kDrumFoot)).At({0, 0.05f, kDrumAxle});
    // The front axle goes unused here, because `false` skips the front pair.
    AddWheels(front, rear, kRollerWheelRadius, kRollerTrack, kDrumAxle, kRollerRearAxle, false);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

} // namespace bw::models::loader
