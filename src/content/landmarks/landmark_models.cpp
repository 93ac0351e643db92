#include "content/landmarks/landmark_models.h"

#include "content/models/palette.h"
#include "content/town/town_models.h"
#include "engine/modelling/model.h"

namespace bw::landmarks::models {
namespace {

using namespace palette;

constexpr float kPlinthTop = 0.4f;     ///< Metres: what a sunk model shows above the site's ground.
constexpr float kPlinthBottom = -0.6f; ///< Metres: deep enough to close the opening's edge.

/// The ground of a site's opening: a plinth of that colour, which the site sinks by a little less than its height.
void Plinth(Model& m, float width, float depth, Color color) {
    m.Block({-width / 2, kPlinthBottom, -depth / 2}, {width / 2, kPlinthTop, depth / 2}, color, Model::kSharp);
}

void Kerb(Model& m, Vec3 from, Vec3 to) { m.Beam(from, to, {0.3f, 0.25f}, kConcrete.Shaded(1.08f)); }

/// A gable roof over a box of `width` by `depth` whose walls end at `top`, with its ridge along z.
void GableRoof(Model& m, float width, float depth, float top, float rise, Color color) {
    const float x = width / 2 + 0.35f, z = depth / 2 + 0.35f;
    m.Loft({{-x, top, -z}, {x, top, -z}, {x, top, z}, {-x, top, z}},
           {{-0.05f, top + rise, -z}, {0.05f, top + rise, -z}, {0.05f, top + rise, z}, {-0.05f, top + rise, z}},
           color);
    const float peak = top + rise * width / (2 * x);
    for (const float side : {-1.0f, 1.0f})
        m.Face({{-width / 2, top, side * depth / 2}, {width / 2, top, side * depth / 2}, {0, peak, side * depth / 2}},
               kForward * side, kBrick);
}

/// A tall window with a round head, as panels on a wall that faces `facing`.
void ArchedWindow(Model& m, Vec3 center, Vec3 facing, Vec2 size) {
    m.Panel(center, facing, size + Vec2{0.3f, 0.3f}, kMortar);
    m.Panel(center + facing * 0.01f, facing, size, Glossy(kDarkGlass));
    m.Cylinder(center + kUp * (size.y / 2) - facing * 0.05f, center + kUp * (size.y / 2) + facing * 0.03f,
               size.x / 2 + 0.15f, kMortar, 12);
    m.Cylinder(center + kUp * (size.y / 2), center + kUp * (size.y / 2) + facing * 0.04f, size.x / 2,
               Glossy(kDarkGlass), 12);
}

void Bench(Model& m, Vec3 at, float length) {
    m.Box(at + Vec3{0, 0.45f, 0}, {length, 0.06f, 0.45f}, kWood);
    m.Box(at + Vec3{0, 0.75f, -0.2f}, {length, 0.35f, 0.05f}, kWood);
    // Feet deep enough that it stands by itself, as it waits at a yard.
    for (const float side : {-1.0f, 1.0f})
        m.Box(at + Vec3{side * (length / 2 - 0.2f), 0.22f, 0}, {0.08f, 0.45f, 0.5f}, kCharcoal);
}

constexpr float kShelterLength = 9, kShelterDepth = 2.4f, kShelterHeight = kShelterTop;

/// The posts and the glass of the shelter, with its bench and timetable.
void ShelterFrame(Model& m) {
    constexpr float kLength = kShelterLength, kDepth = kShelterDepth, kHeight = kShelterHeight;
    for (int post = 0; post <= 3; ++post) {
        const float x = -kLength / 2 + float(post) * kLength / 3;
        m.Box({x, kHeight / 2, -kDepth / 2}, {0.12f, kHeight, 0.12f}, kDarkSteel);
        m.Box({x, kHeight / 2, kDepth / 2 - 0.3f}, {0.12f, kHeight, 0.12f}, kDarkSteel);
    }
    // Glass at the back and at the ends.
    m.Box({0, kHeight / 2 + 0.1f, -kDepth / 2}, {kLength, kHeight - 0.4f, 0.04f}, Glossy(kGlass), Model::kSharp);
    m.Mirrored([&] {
        m.Box({kLength / 2, kHeight / 2 + 0.1f, -0.15f}, {0.04f, kHeight - 0.4f, kDepth - 0.6f}, Glossy(kGlass),
              Model::kSharp);
    });
    Bench(m, {-1.5f, 0, -0.6f}, 4);
    // The timetable and the map, lit from behind.
    m.Box({3, 1.5f, -kDepth / 2 + 0.08f}, {1.6f, 1.2f, 0.08f}, kCharcoal);
    m.Panel({3, 1.5f, -kDepth / 2 + 0.13f}, kForward, {1.4f, 1.0f}, kOffWhite);
    m.Panel({3, 1.75f, -kDepth / 2 + 0.14f}, kForward, {1.4f, 0.2f}, kNavy);
}

/// The roof that juts out over the kerb, its underside at the posts' tops.
void ShelterRoof(Model& m) {
    m.Box({0, 0.1f, 0.1f}, {kShelterLength + 0.6f, 0.2f, kShelterDepth + 0.8f}, kCharcoal);
    m.Box({0, 0.22f, 0.1f}, {kShelterLength + 0.4f, 0.05f, kShelterDepth + 0.6f}, kYellow, Model::kSharp);
}

void Shelter(Model& m, Vec3 at) {
    m.At(at, [&] { ShelterFrame(m); });
    m.At(at + kUp * kShelterHeight, [&] { ShelterRoof(m); });
}

void StopSign(Model& m, Vec3 at) {
    m.Cylinder(at, at + kUp * 3.2f, 0.05f, kSteel, 8);
    const Vec3 disc = at + kUp * 3.0f;
    m.Cylinder(disc - kForward * 0.03f, disc + kForward * 0.03f, 0.35f, kYellow, 16);
    m.Cylinder(disc + kForward * 0.03f, disc + kForward * 0.035f, 0.26f, kGreen, 16);
    m.Box(disc + kForward * 0.04f, {0.05f, 0.24f, 0.01f}, kYellow, Model::kSharp);
    m.Box(disc + kForward * 0.04f, {0.18f, 0.05f, 0.01f}, kYellow, Model::kSharp);
}

/// A squat pot with a clipped shrub no wider than it: it stands on its own timbers, fits one place on the flatbed
/// and is no taller than twice its width, so it travels upright rather than on its back.
void Planter(Model& m, Vec3 at) {
    m.Box(at + kUp * 0.3f, {1.3f, 0.6f, 1.3f}, kConcrete.Shaded(0.95f));
    m.Cylinder(at + kUp * 0.6f, at + kUp * 0.9f, 0.09f, kDarkWood, 6);
    m.Ellipsoid(at + kUp * 1.3f, {0.62f, 0.5f, 0.62f}, kLeaves, 8);
}

} // namespace

MeshPtr BusShelterFrame() { return Cached("landmark bus shelter frame", ShelterFrame); }
MeshPtr BusShelterRoof() { return Cached("landmark bus shelter roof", ShelterRoof); }
MeshPtr BusStopSign() { return Cached("landmark bus stop sign", [](Model& m) { StopSign(m, {}); }); }
MeshPtr BusBench() { return Cached("landmark bus bench", [](Model& m) { Bench(m, {}, 2.4f); }); }
MeshPtr StationPlanter() { return Cached("landmark planter", [](Model& m) { Planter(m, {}); }); }

MeshPtr BusStation() {
    return Cached("landmark bus station", [](Model& m) {
        Plinth(m, kOpening, kOpening, kPavement);
        // The bay where the buses stop, along the front, with its yellow zigzag and a kerb to step down from.
        m.Block({-kOpening / 2, kPlinthTop - 0.15f, 5}, {kOpening / 2, kPlinthTop + 0.005f, kOpening / 2}, kAsphalt,
                Model::kSharp);
        Kerb(m, {-kOpening / 2, kPlinthTop, 5}, {kOpening / 2, kPlinthTop, 5});
        for (int i = 0; i < 10; ++i) {
            const float x = -9 + float(i) * 2;
            m.Beam({x, kPlinthTop + 0.01f, 5.5f}, {x + 1, kPlinthTop + 0.01f, 6.6f}, {0.15f, 0.01f}, kYellow, Model::kSharp);
            m.Beam({x + 1, kPlinthTop + 0.01f, 6.6f}, {x + 2, kPlinthTop + 0.01f, 5.5f}, {0.15f, 0.01f}, kYellow, Model::kSharp);
        }
        m.Panel({0, kPlinthTop + 0.012f, 8.5f}, kUp, {5, 0.2f}, kRoadPaint);
        Shelter(m, {-2, kPlinthTop, 2.6f});
        StopSign(m, {5.5f, kPlinthTop, 4.2f});
        for (const float z : {-1.2f, 1.0f}) Planter(m, {3.8f, kPlinthTop, z});
        Bench(m, {6.3f, kPlinthTop, -2}, 2.4f);
        // The paving's joints.
        for (float z = -10; z < 5; z += 2.5f)
            m.Panel({0, kPlinthTop + 0.008f, z}, kUp, {kOpening, 0.06f}, kPavement.Shaded(0.9f));
        m.DarkenTowards(kPlinthTop, 1.0f, 0.8f);
    });
}

MeshPtr Church() {
    return Cached("landmark church", [](Model& m) {
        Plinth(m, kOpening, kOpening, kGrass);
        m.Block({-1.5f, kPlinthTop, 4}, {1.5f, kPlinthTop + 0.03f, kOpening / 2}, kGravel, Model::kSharp);
        constexpr float kNave = 9, kLength = 15, kWalls = 6.5f, kTower = 4.6f, kTowerTop = 15;
        m.At({0, kPlinthTop, -3}, [&] {
            m.Box({0, kWalls / 2, 0}, {kNave, kWalls, kLength}, kBrick);
            m.Box({0, 0.3f, 0}, {kNave + 0.3f, 0.6f, kLength + 0.3f}, kConcrete.Shaded(0.9f), Model::kSharp);
            GableRoof(m, kNave, kLength, kWalls, 5.2f, kSlate);
            m.Mirrored([&] {
                for (int i = 0; i < 4; ++i)
                    ArchedWindow(m, {kNave / 2 + 0.02f, 3, -5 + float(i) * 3.3f}, kRight, {1.1f, 2.6f});
            });
            // The tower stands before the nave, and its door faces the road.
            const float front = kLength / 2 + kTower / 2 - 0.3f;
            m.Box({0, kTowerTop / 2, front}, {kTower, kTowerTop, kTower}, kBrick.Shaded(0.96f));
            m.Box({0, kTowerTop + 0.2f, front}, {kTower + 0.3f, 0.4f, kTower + 0.3f}, kMortar);
            m.Cone({0, kTowerTop + 0.4f, front}, {0, kTowerTop + 8, front}, kTower * 0.62f, 0.05f, kSlate, 4);
            m.Cylinder({0, kTowerTop + 8, front}, {0, kTowerTop + 9.6f, front}, 0.05f, kAmber, 6);
            m.Box({0, kTowerTop + 9.1f, front}, {0.7f, 0.06f, 0.06f}, kAmber, Model::kSharp);
            const Vec3 face{0, 0, front + kTower / 2 + 0.02f};
            ArchedWindow(m, face + kUp * 10.5f, kForward, {1.0f, 1.6f});
            m.Cylinder(face + kUp * 12.8f, face + kUp * 12.8f + kForward * 0.06f, 0.7f, kOffWhite, 16);
            m.Box(face + kUp * 12.8f + kForward * 0.07f, {0.06f, 0.55f, 0.02f}, kCharcoal, Model::kSharp);
            m.Box(face + kUp * 1.5f, {1.8f, 3.0f, 0.1f}, kDarkWood, Model::kSharp);
            m.Cylinder(face + kUp * 3.0f - kForward * 0.04f, face + kUp * 3.0f + kForward * 0.05f, 0.9f, kDarkWood, 12);
            m.Box(face + kUp * 0.1f + kForward * 0.8f, {2.6f, 0.2f, 1.6f}, kConcrete, Model::kSharp);
        });
        for (const Vec3 at : {Vec3{-8, kPlinthTop, 8}, Vec3{8, kPlinthTop, 8}, Vec3{-9, kPlinthTop, -9}}) {
            m.Cylinder(at, at + kUp * 2.5f, 0.15f, kDarkWood, 6);
            m.Cone(at + kUp * 1.5f, at + kUp * 7.5f, 1.5f, 0.1f, kNeedles, 8);
        }
        m.DarkenTowards(kPlinthTop, 1.4f, 0.75f);
    });
}

MeshPtr Pipeline() {
    return Cached("landmark pipeline", [](Model& m) {
        constexpr float kRadius = 0.45f, kLength = 6;
        for (const float z : {-1.5f, 1.5f}) m.Box({0, 0.1f, z}, {0.25f, 0.2f, 3.2f}, kTimber);
        for (int i = 0; i < 3; ++i) {
            const float z = (float(i) - 1) * 1.0f;
            m.Cylinder({-kLength / 2, 0.2f + kRadius, z}, {kLength / 2, 0.2f + kRadius, z}, kRadius, kBlue, 14);
            m.Cylinder({kLength / 2, 0.2f + kRadius, z}, {kLength / 2 + 0.25f, 0.2f + kRadius, z}, kRadius + 0.06f,
                       kBlue.Shaded(0.85f), 14);
        }
        m.Cylinder({-0.5f * kLength, 0.2f + kRadius * 2.6f, -0.5f}, {0.5f * kLength, 0.2f + kRadius * 2.6f, -0.5f},
                   kRadius, kBlue, 14);
        // The line's markers.
        for (const float x : {-4.5f, 4.5f}) {
            m.Box({x, 0.7f, 2.5f}, {0.14f, 1.4f, 0.14f}, kOffWhite);
            m.Box({x, 1.3f, 2.5f}, {0.16f, 0.25f, 0.16f}, kBlue, Model::kSharp);
        }
        m.DarkenTowards(0, 0.6f, 0.75f);
    });
}

MeshPtr SiteBoard() {
    return Cached("landmark site board", [](Model& m) {
        for (const float x : {-1.3f, 1.3f}) m.Box({x, 1.2f, 0}, {0.12f, 2.4f, 0.12f}, kWood);
        m.Box({0, 1.8f, 0.08f}, {3, 1.2f, 0.06f}, kOffWhite);
        m.Panel({0, 2.2f, 0.12f}, kForward, {2.8f, 0.3f}, kYellow);
        m.Panel({-0.6f, 1.6f, 0.12f}, kForward, {1.4f, 0.6f}, kNavy.Shaded(1.2f));
        m.Panel({0.8f, 1.7f, 0.12f}, kForward, {0.9f, 0.1f}, kCharcoal);
        m.Panel({0.8f, 1.5f, 0.12f}, kForward, {0.9f, 0.1f}, kCharcoal);
    });
}

// What the contracts leave behind: simple, since the site takes it away again for the next offer.

MeshPtr ContractWalls() {
    return Cached("contract walls", [](Model& m) {
        constexpr float kSide = 8, kHeight = 2.8f, kThick = 0.3f;
        m.Box({0, 0.15f, 0}, {kSide + 1, 0.3f, kSide + 1}, kConcrete, Model::kSharp);
        m.Mirrored([&] { m.Box({kSide / 2, 0.3f + kHeight / 2, 0}, {kThick, kHeight, kSide}, kBrick, Model::kSharp); });
        m.Box({0, 0.3f + kHeight / 2, -kSide / 2}, {kSide, kHeight, kThick}, kBrick, Model::kSharp);
        m.Mirrored([&] { m.Box({2.5f, 0.3f + kHeight / 2, kSide / 2}, {3, kHeight, kThick}, kBrick, Model::kSharp); });
        m.Box({0, 0.3f + kHeight - 0.25f, kSide / 2}, {2, 0.5f, kThick}, kBrick, Model::kSharp);
        m.DarkenTowards(0.3f, 0.8f, 0.8f);
    });
}

MeshPtr ContractSlab() {
    return Cached("contract slab", [](Model& m) {
        m.Box({0, 0.15f, 0}, {9, 0.3f, 9}, kConcrete, Model::kSharp);
        for (const float x : {-3.0f, 0.0f, 3.0f}) m.Panel({x, 0.305f, 0}, kUp, {0.04f, 9}, kConcrete.Shaded(0.88f));
    });
}

MeshPtr ContractRoof() { return town::models::House({8, 8, 1, town::models::Roof::Gable, 0}); }

MeshPtr ContractCellar() {
    return Cached("contract cellar", [](Model& m) {
        m.Box({0, 0.05f, 0}, {10, 0.1f, 10}, kGravel, Model::kSharp);
        for (const Vec3 at : {Vec3{-5, 0, -5}, Vec3{5, 0, -5}, Vec3{-5, 0, 5}, Vec3{5, 0, 5}}) {
            m.Box(at + kUp * 0.5f, {0.08f, 1.0f, 0.08f}, kTimber);
            m.Box(at + kUp * 0.95f, {0.1f, 0.1f, 0.1f}, kRed, Model::kSharp);
        }
    });
}

} // namespace bw::landmarks::models
