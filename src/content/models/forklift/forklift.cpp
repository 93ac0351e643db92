/*
 * Builds the forklift from a fixed body, a tilting mast, a carriage that slides on it and four
 * wheels. The body mesh joins the chassis, the guard, the seat and the driver, since none of these
 * moves on its own. BuildForklift() nests the carriage under the mast, so tilting the mast takes
 * the forks along, while the wheels hang from the root. The pivot, hub, seat and fork dimensions
 * come from the header, so the meshes here and the code that moves them must agree on those
 * numbers.
 */
#include "content/models/forklift/forklift.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/wheels.h"
#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::forklift {
namespace {

using namespace palette;

constexpr float kHalfWidth = 0.6f;
constexpr float kFront = 0.85f, kRear = -1.35f; ///< z of the chassis.
constexpr float kGuardTop = 2.15f;
constexpr float kMastHeight = 2.3f, kMastRail = 0.09f, kMastSpread = 0.36f;
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.06f, kCoarseHeight = 0.004f;

void AddChassis(Model& m) {
    // The frame over the axles, the floor plate, and the hood over the engine behind the driver.
    m.Block({-kHalfWidth, 0.25f, kRear + 0.35f}, {kHalfWidth, 0.78f, kFront}, kYellow, 0.04f);
    m.Block({-kHalfWidth + 0.05f, 0.78f, 0.05f}, {kHalfWidth - 0.05f, 0.82f, kFront - 0.05f}, kCharcoal, Model::kSharp);
    // The hood's top at 1.0 lies just under kSeat's 1.02, so the cushion, 0.14 thick, sinks into
    // it and no gap shows.
    m.Block({-kHalfWidth, 0.78f, -0.55f}, {kHalfWidth, 1.0f, -0.05f}, kYellow, 0.05f);
    // The counterweight: a heavy rounded block across the tail.
    m.Block({-kHalfWidth - 0.02f, 0.2f, kRear}, {kHalfWidth + 0.02f, 1.08f, kRear + 0.55f}, kCharcoal, 0.08f);
    // Set 0.005 behind the counterweight's face, since two surfaces in the same plane would
    // flicker.
    AddHazardStripes(m, {0, 0.62f, kRear - 0.005f}, kBack, {kHalfWidth * 2 - 0.2f, 0.2f});
    AddTailLamps(m, {kHalfWidth - 0.16f, 0.92f, kRear});
    // Arches over the front wheels, and a step to climb on from the left.
    m.Mirrored([&] {
        AddMudguard(m, kFrontHub, kFrontHub, kFrontWheelRadius, 0.3f, kCharcoal);
        m.Box({kHalfWidth + 0.02f, 0.34f, 0.1f}, {0.12f, 0.04f, 0.3f}, kDarkSteel, Model::kSharp);
    });
    AddAxle(m, kFrontHub);
    AddAxle(m, kRearHub, 0.06f);
}

void AddDriverPlace(Model& m) {
    // Seat, steering wheel and driver are placed from the same point, which keeps the hands at the
    // rim. Move kSeat, not one of the three.
    AddSeat(m, kSeat);
    AddSteeringWheel(m, kSeat);
    m.Add(*Driver(), Affine::Of(kSeat));
    // The overhead guard: four posts and a grid roof that keeps falling loads off the driver.
    const float frontZ = 0.62f, rearZ = -0.75f, top = kGuardTop;
    m.Mirrored([&] {
        // The front post leans forwards by 0.1 on its way up, and its foot starts inside the floor
        // plate, which spans 0.78 to 0.82.
        m.Beam({kHalfWidth - 0.05f, 0.8f, frontZ - 0.1f}, {kHalfWidth - 0.05f, top, frontZ}, {0.06f, 0.06f}, kCharcoal);
        m.Beam({kHalfWidth - 0.05f, 1.0f, rearZ}, {kHalfWidth - 0.05f, top, rearZ + 0.05f}, {0.06f, 0.06f}, kCharcoal);
        m.Box({kHalfWidth - 0.05f, top, (frontZ + rearZ) / 2}, {0.07f, 0.06f, frontZ - rearZ + 0.1f}, kCharcoal,
              Model::kSharp);
        AddMirror(m, {kHalfWidth - 0.02f, top - 0.25f, frontZ}, 0.2f);
    });
    // Six bars have five gaps: they run from z = -0.7 to 0.57 in steps of 0.254, within the side
    // rails' -0.8 to 0.67.
    for (int bar = 0; bar < 6; ++bar)
        m.Box({0, top + 0.01f, rearZ + 0.05f + float(bar) * (frontZ - rearZ - 0.1f) / 5}, {kHalfWidth * 2 - 0.1f, 0.03f, 0.04f},
              kCharcoal, Model::kSharp);
    AddBeacon(m, {0, top + 0.03f, rearZ + 0.1f});
    AddLamp(m, {kHalfWidth - 0.12f, top - 0.12f, frontZ + 0.04f}, kForward, {0.12f, 0.1f});
    AddLamp(m, {-kHalfWidth + 0.12f, top - 0.12f, frontZ + 0.04f}, kForward, {0.12f, 0.1f});
}

MeshPtr Body() {
    return Cached("forklift body", [](Model& m) {
        AddChassis(m);
        AddDriverPlace(m);
        m.DarkenTowards(0, 0.6f, 0.75f);
    });
}

/// The outer rails and their cross bars, from the pivot up; the lift chains run down its middle.
MeshPtr MastMesh() {
    return Cached("forklift mast", [](Model& m) {
        m.Mirrored([&] {
            // The rail reaches from 0.1 below the pivot to 2.2 above it. With the pivot at 0.3,
            // that is 0.2 to 2.5 above the ground.
            m.Box({kMastSpread, kMastHeight / 2 - 0.1f, 0}, {kMastRail, kMastHeight, 0.12f}, kCharcoal, 0.01f);
            AddPin(m, {kMastSpread, 0, 0}, 0.14f, 0.04f);
        });
        for (const float y : {0.25f, kMastHeight - 0.2f})
            m.Box({0, y, -0.03f}, {kMastSpread * 2, 0.08f, 0.06f}, kCharcoal, Model::kSharp);
        m.Cylinder({0, 0.2f, -0.05f}, {0, kMastHeight - 0.3f, -0.05f}, 0.05f, Glossy(kChrome), 8);
        m.Mirrored([&] {
            m.Box({0.12f, kMastHeight / 2, 0.02f}, {0.03f, kMastHeight - 0.4f, 0.015f}, kDarkSteel, Model::kSharp);
        });
    });
}

/// The carriage plate with its back rest, and the two forks, which reach forwards from y = 0.
MeshPtr CarriageMesh() {
    return Cached("forklift carriage", [](Model& m) {
        m.Block({-0.55f, 0, 0.06f}, {0.55f, 0.45f, 0.12f}, kDarkSteel, 0.01f);
        for (int bar = 0; bar < 6; ++bar) {
            // The bars stand at -0.5, -0.3 and so on up to 0.5, inside the plate's edges at 0.55.
            const float x = -0.5f + float(bar) * 0.2f;
            m.Box({x, 0.85f, 0.1f}, {0.03f, 0.8f, 0.03f}, kDarkSteel, Model::kSharp);
        }
        m.Box({0, 1.25f, 0.1f}, {1.1f, 0.05f, 0.04f}, kDarkSteel, Model::kSharp);
        m.Mirrored([&] {
            const float x = kForkSpread / 2;
            m.Box({x, 0.28f, 0.15f}, {0.1f, 0.56f, 0.05f}, kCharcoal, Model::kSharp);
            // The blade starts at the plate's front face, z = 0.12, and its tip is at 0.12 + 1.1 =
            // 1.22. Its underside is at y = 0, so the carriage's y is the height of the forks'
            // underside.
            m.Box({x, kForkHeight / 2, 0.12f + kForkLength / 2}, {0.1f, kForkHeight, kForkLength}, kCharcoal, Model::kSharp);
        });
        AddHazardStripes(m, {0, 0.3f, 0.125f}, kForward, {1.0f, 0.1f});
    });
}

} // namespace

void BuildForklift(Object& root) {
    root.Child(std::string(kBody)).Add<MeshRenderer>(Body());
    Object& mast = root.Child(std::string(kMast)).At(kMastPivot);
    mast.Add<MeshRenderer>(MastMesh());
    // Taking the pivot's height off again puts the carriage's origin on the ground while the mast
    // is upright, so a local y of -0.3 means forks down. Whoever lifts the carriage must add the
    // lift to this offset. The 0.02 in z keeps the plate clear of the rails' front.
    mast.Child(std::string(kCarriage)).At({0, -kMastPivot.y, 0.02f}).Add<MeshRenderer>(CarriageMesh());
    const MeshPtr front = Wheel(kFrontWheelRadius, 0.26f, Tread::OffRoad), rear = Wheel(kRearWheelRadius, 0.2f, Tread::OffRoad);
    for (std::size_t i = 0; i < kWheels.size(); ++i) {
        // Relies on the order of kWheels: front before rear, and left before right in each pair.
        // The hubs give the right side, so the left one gets its x negated.
        const bool isFront = i < 2, left = i % 2 == 0;
        const Vec3 hub = isFront ? kFrontHub : kRearHub;
        root.Child(std::string(kWheels[i])).At(left ? hub.WithX(-hub.x) : hub).Add<MeshRenderer>(isFront ? front : rear);
    }
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template Forklift() { return {"Forklift", BuildForklift}; }

} // namespace bw::models::forklift
