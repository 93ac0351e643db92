#include "content/models/dumptruck/articulated_dumper.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/ram_linkage.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/machine/wheels.h"
#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::dumptruck {
namespace {

using namespace palette;

constexpr float kR = kDumperWheelRadius;
constexpr float kTrack = kDumperTrack;
constexpr float kTyreWidth = 0.62f;
constexpr float kFrontAxle = kDumperAxles[0];                 ///< From the pivot, forwards.
constexpr float kBogie[] = {kDumperAxles[1], kDumperAxles[2]}; ///< From the pivot, backwards.
constexpr Vec3 kPivot{0, 1.1f, 0};       ///< Above the ground, in the dumper's space.
constexpr Vec3 kHinge{0, 1.75f, -4.6f};  ///< The tub's, in the rear half's space (from the pivot).
constexpr float kTubLength = 5.4f, kTubWidth = 2.9f, kTubDepth = 1.45f;
constexpr float kRamX = 0.62f, kRamFittedAt = 27; ///< Across from the middle; the tub's tip in degrees.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

/// In the front half's space: the pivot at the origin, the ground at -kPivot.y.
MeshPtr FrontHalf() {
    return Cached("dumper front half", [](Model& m) {
        const float ground = -kPivot.y;
        m.Block({-0.75f, ground + 0.7f, 0.3f}, {0.75f, ground + 2.0f, 3.6f}, kYellow, 0.08f);
        m.Block({-0.8f, ground + 0.5f, 3.4f}, {0.8f, ground + 1.3f, 3.8f}, kCharcoal, 0.05f);
        AddGrille(m, {0, ground + 1.55f, 3.61f}, kForward, {1.2f, 0.6f}, 6);
        m.At({0, ground + 2.0f, 1.1f}, [&] {
            AddOperatorCab(m, {.size = {1.5f, 1.75f, 1.7f}, .color = kYellow, .steeringWheel = true});
        });
        AddBeacon(m, {0, ground + 3.8f, 0.5f});
        AddExhaust(m, {0.6f, ground + 2.0f, 2.9f}, 1.0f);
        m.Mirrored([&] {
            AddMudguard(m, {kTrack / 2, kR + ground, kFrontAxle}, {kTrack / 2, kR + ground, kFrontAxle}, kR,
                        kTyreWidth + 0.1f, kYellow);
            AddLamp(m, {0.55f, ground + 1.85f, 3.61f}, kForward, {0.22f, 0.14f});
            AddMirror(m, {0.9f, ground + 3.1f, 1.9f}, 0.3f);
        });
        AddAxle(m, {kTrack / 2 - 0.3f, kR + ground, kFrontAxle}, 0.12f);
        AddSteps(m, {-0.85f, ground + 2.0f, 1.3f}, 4);
        // The pivot's yoke.
        m.Cylinder({0, -0.35f, 0}, {0, 0.35f, 0}, 0.22f, kDarkSteel, 12);
        m.Block({-0.4f, -0.2f, 0}, {0.4f, 0.25f, 0.5f}, kCharcoal, 0.03f);
        m.DarkenTowards(ground, 1.2f, 0.75f);
    });
}

/// In the rear half's space, as the front's: the frame, the bogie and its arches.
MeshPtr RearHalf() {
    return Cached("dumper rear half", [](Model& m) {
        const float ground = -kPivot.y;
        m.Block({-0.45f, -0.3f, -5.0f}, {0.45f, 0.45f, -0.2f}, kCharcoal, 0.04f);
        m.Block({-0.5f, -0.25f, -0.6f}, {0.5f, 0.3f, 0}, kDarkSteel, 0.03f);
        // The cradle on which the tub's front rests.
        m.Block({-0.35f, 0.4f, -0.95f}, {0.35f, kHinge.y - 0.33f, -0.55f}, kCharcoal, 0.03f);
        m.Block({-0.6f, kHinge.y - 0.37f, -1.0f}, {0.6f, kHinge.y - 0.31f, -0.5f}, kRubber, Model::kSharp);
        for (const float z : kBogie) AddAxle(m, {kTrack / 2 - 0.3f, kR + ground, z}, 0.12f);
        m.Mirrored([&] {
            m.Beam({0.45f, 0, kBogie[0]}, {kTrack / 2 - 0.4f, kR + ground, kBogie[0]}, {0.2f, 0.25f}, kCharcoal);
            m.Beam({0.45f, 0, kBogie[1]}, {kTrack / 2 - 0.4f, kR + ground, kBogie[1]}, {0.2f, 0.25f}, kCharcoal);
            // The hinge's posts stand on the frame.
            m.Box({0.5f, (kHinge.y + 0.3f) / 2, kHinge.z + 0.2f}, {0.2f, kHinge.y - 0.3f, 0.4f}, kCharcoal, Model::kSharp);
            AddTailLamps(m, {0.6f, 0.3f, -5.0f});
        });
        m.DarkenTowards(ground, 1.2f, 0.75f);
    });
}

/// The tub in its own space: the hinge at the origin, the floor rising to a chute at the rear, the front wall at +z
/// with a lip over the joint.
MeshPtr Tub() {
    return Cached("dumper tub", [](Model& m) {
        const float half = kTubWidth / 2, front = kTubLength;
        const Color paint = Glossy(kYellow);
        // The floor tilts up to the rear, so the load stays in when climbing and slides out as a chute when tipped.
        m.Loft({{-half + 0.2f, 0, 0.3f}, {half - 0.2f, 0, 0.3f}, {half - 0.2f, 0.1f, 0.3f}, {-half + 0.2f, 0.1f, 0.3f}},
               {{-half + 0.2f, -0.35f, front}, {half - 0.2f, -0.35f, front}, {half - 0.2f, -0.25f, front},
                {-half + 0.2f, -0.25f, front}},
               paint);
        m.Mirrored([&] {
            m.Loft({{half - 0.2f, 0, 0.3f}, {half - 0.12f, 0, 0.3f}, {half - 0.12f, -0.35f, front}, {half - 0.2f, -0.35f, front}},
                   {{half + 0.05f, kTubDepth, 0.3f}, {half + 0.13f, kTubDepth, 0.3f}, {half + 0.13f, kTubDepth, front},
                    {half + 0.05f, kTubDepth, front}},
                   paint);
            m.Box({half + 0.15f, kTubDepth - 0.06f, front / 2 + 0.15f}, {0.1f, 0.12f, front - 0.2f}, kCharcoal, 0.01f);
            m.Row(4, {0, 0, (front - 0.8f) / 3}, [&] {
                m.Beam({half, 0.1f, 0.7f}, {half + 0.14f, kTubDepth - 0.12f, 0.7f}, {0.08f, 0.08f}, paint.Shaded(0.85f));
            });
        });
        m.Block({-half - 0.1f, -0.35f, front - 0.08f}, {half + 0.1f, kTubDepth + 0.3f, front}, paint, 0.03f);
        m.Loft({{-half - 0.1f, kTubDepth + 0.25f, front - 0.08f}, {half + 0.1f, kTubDepth + 0.25f, front - 0.08f},
                {half + 0.1f, kTubDepth + 0.3f, front - 0.08f}, {-half - 0.1f, kTubDepth + 0.3f, front - 0.08f}},
               {{-half, kTubDepth + 0.55f, front + 0.7f}, {half, kTubDepth + 0.55f, front + 0.7f},
                {half, kTubDepth + 0.6f, front + 0.7f}, {-half, kTubDepth + 0.6f, front + 0.7f}},
               paint);
        AddHazardStripes(m, {0, 0.2f, 0.29f}, kBack, {kTubWidth - 0.6f, 0.18f});
        m.DarkenTowards(-0.4f, 0.8f, 0.8f);
    });
}

void AddWheelsTo(Object& half, float z, int axle, const MeshPtr& wheel) {
    for (const bool left : {true, false})
        half.Child(TruckWheelName(axle, left)).At({left ? -kTrack / 2 : kTrack / 2, kR - kPivot.y, z}).Add<MeshRenderer>(wheel);
}

} // namespace

void BuildArticulatedDumper(Object& root) {
    const MeshPtr wheel = Wheel(kR, kTyreWidth, Tread::OffRoad);
    Object& front = root.Child(std::string(kFrontHalf)).At(kPivot);
    front.Add<MeshRenderer>(FrontHalf());
    AddWheelsTo(front, kFrontAxle, 0, wheel);
    Object& rear = root.Child(std::string(kRearHalf)).At(kPivot);
    rear.Add<MeshRenderer>(RearHalf());
    for (int axle = 0; axle < 2; ++axle) AddWheelsTo(rear, kBogie[axle], axle + 1, wheel);
    Object& tub = rear.Child(std::string(kDumperTub)).At(kHinge);
    tub.Add<MeshRenderer>(Tub());
    // Two rams from the frame lift the tub's front. They are fitted with the tub part raised, so that their stroke
    // spans the whole tip.
    tub.transform().SetLocalEuler({-kRamFittedAt, 0, 0});
    for (const float side : {-1.0f, 1.0f})
        AddRam(rear, {side * kRamX, -0.1f, -1.2f}, tub, {side * kRamX, -0.3f, 1.2f}, 0.09f,
               side < 0 ? "TubRamLeft" : "TubRamRight");
    tub.transform().SetLocalEuler({0, 0, 0});
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Bounds DumperLoadSpace() {
    const float inside = kTubWidth / 2 - 0.1f;
    return Bounds::FromMinMax({-inside, 0.1f, 0.4f}, {inside, kTubDepth, kTubLength - 0.2f});
}

Template ArticulatedDumper() { return {"ArticulatedDumper", BuildArticulatedDumper}; }

} // namespace bw::models::dumptruck
