// The sports ground: a pitch between a stand and a clubhouse, each on its own share of the shared pit's opening.
#include "content/landmarks/landmark_models.h"

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::landmarks::models {
namespace {

using namespace palette;

constexpr float kDepth = 24;          ///< Metres across the opening.
constexpr float kTop = 0.4f;          ///< Metres: the top of a part's ground, which stands 0.38 m up on the site.
constexpr float kBottom = -0.6f;
constexpr float kLine = 0.12f;        ///< Metres across a painted line.
constexpr float kPaintLift = 0.012f;

void Ground(Model& m, float width, Color color) {
    m.Block({-width / 2, kBottom, -kDepth / 2}, {width / 2, kTop, kDepth / 2}, color, Model::kSharp);
}

void Line(Model& m, Vec3 center, Vec2 size) { m.Panel(center + kUp * (kTop + kPaintLift), kUp, size, kRoadPaint); }

void Goal(Model& m, float x, float facing) {
    constexpr float kWidth = 5, kHeight = 2;
    const Color frame = kOffWhite;
    for (const float z : {-kWidth / 2, kWidth / 2}) m.Box({x, kTop + kHeight / 2, z}, {0.1f, kHeight, 0.1f}, frame);
    m.Box({x, kTop + kHeight, 0}, {0.1f, 0.1f, kWidth + 0.1f}, frame);
    // The net slopes back from the bar to the ground.
    const float back = x - facing * 1.6f;
    m.Face({{x, kTop + kHeight, -kWidth / 2}, {x, kTop + kHeight, kWidth / 2}, {back, kTop, kWidth / 2},
            {back, kTop, -kWidth / 2}},
           {-facing * 0.8f, 0.6f, 0}, kOffWhite.Shaded(0.85f));
}

void Fence(Model& m, float width) {
    constexpr float kHeight = 1.1f;
    const float x = width / 2 - 0.3f, z = kDepth / 2 - 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        m.Beam({-x, kTop + kHeight, side * z}, {x, kTop + kHeight, side * z}, {0.06f, 0.06f}, kGreen.Shaded(0.8f));
        for (float along = -x; along <= x; along += 3)
            m.Box({along, kTop + kHeight / 2, side * z}, {0.07f, kHeight, 0.07f}, kGreen.Shaded(0.8f));
    }
}

/// A row of the stand, which faces +x, the pitch: rows rise towards -x, and run along z.
void Tier(Model& m, int row, float length, Color seats) {
    constexpr float kStep = 1.1f, kRise = 0.7f;
    const float x = 2 - float(row) * kStep, top = kTop + float(row + 1) * kRise;
    m.Block({x - kStep / 2, kTop, -length / 2}, {x + kStep / 2, top, length / 2}, kConcrete, Model::kSharp);
    for (float z = -length / 2 + 0.5f; z < length / 2 - 0.3f; z += 0.6f)
        m.Box({x - 0.1f, top + 0.22f, z}, {0.45f, 0.4f, 0.45f}, seats, Model::kSharp);
}

} // namespace

MeshPtr SportsPitch() {
    return Cached("landmark sports pitch", [](Model& m) {
        Ground(m, kPitchWidth, kGrass);
        // Mown stripes, then the markings.
        for (int i = 0; i < 6; ++i)
            m.Panel({-kPitchWidth / 2 + 3 + float(i) * 6, kTop + 0.006f, 0}, kUp, {3, kDepth - 2}, kGrass.Shaded(1.08f));
        constexpr float kHalfLength = 15, kHalfWidth = 9.5f;
        for (const float side : {-1.0f, 1.0f}) {
            Line(m, {0, 0, side * kHalfWidth}, {2 * kHalfLength, kLine});
            Line(m, {side * kHalfLength, 0, 0}, {kLine, 2 * kHalfWidth});
            Line(m, {side * (kHalfLength - 3), 0, 0}, {kLine, 8});
            for (const float end : {-4.0f, 4.0f}) Line(m, {side * (kHalfLength - 1.5f), 0, end}, {3, kLine});
            Goal(m, side * kHalfLength, side);
        }
        Line(m, {0, 0, 0}, {kLine, 2 * kHalfWidth});
        for (int i = 0; i < 24; ++i) {
            const float a = float(i) * 15 * kDegToRad, b = float(i + 1) * 15 * kDegToRad;
            const Vec3 from{std::cos(a) * 3, 0, std::sin(a) * 3}, to{std::cos(b) * 3, 0, std::sin(b) * 3};
            m.Beam(from + kUp * (kTop + kPaintLift), to + kUp * (kTop + kPaintLift), {kLine, 0.005f}, kRoadPaint,
                   Model::kSharp);
        }
        Fence(m, kPitchWidth);
        for (const float x : {-kPitchWidth / 2 + 1, kPitchWidth / 2 - 1})
            for (const float z : {-kDepth / 2 + 1, kDepth / 2 - 1}) {
                m.Cylinder({x, kTop, z}, {x, kTop + 10, z}, 0.12f, kSteel, 8);
                m.Box({x, kTop + 10.2f, z}, {1.2f, 0.6f, 0.3f}, kCharcoal);
                m.Panel({x, kTop + 10.2f, z + (z < 0 ? 0.16f : -0.16f)}, z < 0 ? kForward : kBack, {1.0f, 0.45f},
                        kHeadlamp);
            }
    });
}

MeshPtr SportsStand() {
    return Cached("landmark sports stand", [](Model& m) {
        Ground(m, kSideWidth, kPavement);
        constexpr float kLength = 18;
        for (int row = 0; row < 5; ++row) Tier(m, row, kLength, row % 2 ? kBlue : kRed);
        // A roof on posts at the back, which leans out over the seats.
        for (float z = -kLength / 2; z <= kLength / 2 + 0.01f; z += kLength / 3)
            m.Box({-3.8f, kTop + 3.7f, z}, {0.2f, 7.4f, 0.2f}, kDarkSteel);
        const float reach = kLength / 2 + 0.5f;
        m.Loft({{-4.2f, kTop + 7.4f, -reach}, {-4.2f, kTop + 7.6f, -reach}, {-4.2f, kTop + 7.6f, reach},
                {-4.2f, kTop + 7.4f, reach}},
               {{3.5f, kTop + 6.4f, -reach}, {3.5f, kTop + 6.6f, -reach}, {3.5f, kTop + 6.6f, reach},
                {3.5f, kTop + 6.4f, reach}},
               kOffWhite);
        m.Box({-4.2f, kTop + 2, 0}, {0.2f, 4, kLength + 0.4f}, kConcrete.Shaded(0.9f));
        m.Box({3.4f, kTop + 0.5f, 0}, {0.3f, 1, 6}, kNavy);
        m.Panel({3.56f, kTop + 0.55f, 0}, kRight, {5, 0.5f}, kYellow);
        m.DarkenTowards(kTop, 1.2f, 0.78f);
    });
}

MeshPtr SportsClubhouse() {
    return Cached("landmark sports clubhouse", [](Model& m) {
        Ground(m, kSideWidth, kPavement);
        constexpr float kWidth = 13, kHouseDepth = 8, kHeight = 3.4f;
        m.At({0, kTop, -2}, [&] {
            m.Box({0, kHeight / 2, 0}, {kWidth, kHeight, kHouseDepth}, kPlaster);
            m.Box({0, kHeight + 0.25f, 0.6f}, {kWidth + 0.8f, 0.5f, kHouseDepth + 2}, kCharcoal);
            for (int i = 0; i < 4; ++i) {
                const float x = -4.5f + float(i) * 3;
                if (i == 1) continue;
                m.Panel({x, 1.7f, kHouseDepth / 2 + 0.02f}, kForward, {1.8f, 1.3f}, kOffWhite);
                m.Panel({x, 1.7f, kHouseDepth / 2 + 0.03f}, kForward, {1.6f, 1.1f}, Glossy(kDarkGlass));
            }
            m.Box({-1.5f, 1.1f, kHouseDepth / 2 + 0.03f}, {1.2f, 2.2f, 0.06f}, kGreen, Model::kSharp);
            m.Box({0, kHeight - 0.4f, kHouseDepth / 2 + 1.5f}, {5, 0.6f, 0.12f}, kGreen);
            m.Panel({0, kHeight - 0.4f, kHouseDepth / 2 + 1.57f}, kForward, {4.4f, 0.35f}, kOffWhite);
            for (const float x : {-kWidth / 2 + 0.3f, kWidth / 2 - 0.3f})
                m.Box({x, kHeight / 2, kHouseDepth / 2 + 1.4f}, {0.15f, kHeight, 0.15f}, kCharcoal);
        });
        m.Block({-kSideWidth / 2 + 1, kTop, 4}, {kSideWidth / 2 - 1, kTop + 0.03f, 7}, kConcrete, Model::kSharp);
        m.DarkenTowards(kTop, 1.0f, 0.8f);
    });
}

MeshPtr SportsGround() {
    return Cached("landmark sports ground", [](Model& m) {
        m.Add(*SportsPitch());
        m.Add(*SportsStand(), Affine::Of({-kSideOffset, 0, 0}));
        m.Add(*SportsClubhouse(), Affine::Of({kSideOffset, 0, 0}));
    });
}

MeshPtr SportsGroundBefore() {
    return Cached("landmark sports ground before", [](Model& m) {
        const float width = kPitchWidth + 2 * kSideWidth;
        m.Block({-width / 2, kBottom, -kDepth / 2}, {width / 2, 0.05f, kDepth / 2}, kSoil, Model::kSharp);
        for (int i = 0; i < 40; ++i) {
            const float x = -width / 2 + 1 + float(i * 37 % 70), z = -kDepth / 2 + 1 + float(i * 13 % 22);
            m.Panel({x, 0.055f, z}, kUp, {2.5f, 0.8f}, kSoil.Shaded(i % 2 ? 0.9f : 1.1f));
        }
        // The site fence round the opening.
        for (const float side : {-1.0f, 1.0f})
            for (float along = -width / 2; along < width / 2; along += 3.5f) {
                m.Box({along + 1.75f, 1.0f, side * (kDepth / 2 + 0.3f)}, {3.4f, 1.6f, 0.04f}, kOrange.Shaded(0.95f),
                      Model::kSharp);
                m.Box({along, 1.0f, side * (kDepth / 2 + 0.3f)}, {0.08f, 2.0f, 0.3f}, kDarkSteel);
            }
    });
}

} // namespace bw::landmarks::models
