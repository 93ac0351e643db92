// The sports ground: a pitch between a stand and a clubhouse, each on its own share of the shared pit's opening. Each
// part is its ground and the pieces that its kit sets on it, so that the finished whole is what the parts put up.
#include "content/landmarks/landmark_models.h"

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::landmarks::models {
namespace {

using namespace palette;

constexpr float kTop = kSportsTop;
constexpr float kBottom = -0.6f; ///< Metres: deep enough to close the opening's edge.
constexpr float kLine = 0.12f;   ///< Metres across a painted line.
constexpr float kPaintLift = 0.012f;

void Ground(Model& m, float width, Color color, float top = kTop) {
    m.Block({-width / 2, kBottom, -kSportsDepth / 2}, {width / 2, top, kSportsDepth / 2}, color, Model::kSharp);
}

void Line(Model& m, Vec3 center, Vec2 size) { m.Panel(center + kUp * (kTop + kPaintLift), kUp, size, kRoadPaint); }

void Fence(Model& m, float width) {
    constexpr float kHeight = 1.1f;
    const float x = width / 2 - 0.3f, z = kSportsDepth / 2 - 0.3f;
    for (const float side : {-1.0f, 1.0f}) {
        m.Beam({-x, kTop + kHeight, side * z}, {x, kTop + kHeight, side * z}, {0.06f, 0.06f}, kGreen.Shaded(0.8f));
        for (float along = -x; along <= x; along += 3)
            m.Box({along, kTop + kHeight / 2, side * z}, {0.07f, kHeight, 0.07f}, kGreen.Shaded(0.8f));
    }
}

// The pieces, each standing on y = 0.

/// Its mouth faces +x; the net slopes back from the bar to the ground behind.
MeshPtr Goal() {
    return Cached("landmark sports goal", [](Model& m) {
        constexpr float kWidth = 5, kHeight = 2, kNetDepth = 1.6f;
        for (const float z : {-kWidth / 2, kWidth / 2}) m.Box({0, kHeight / 2, z}, {0.1f, kHeight, 0.1f}, kOffWhite);
        m.Box({0, kHeight, 0}, {0.1f, 0.1f, kWidth + 0.1f}, kOffWhite);
        for (const float z : {-kWidth / 2, kWidth / 2})
            m.Beam({0, 0.03f, z}, {-kNetDepth, 0.03f, z}, {0.06f, 0.06f}, kOffWhite);
        m.Face({{0, kHeight, -kWidth / 2},
                {0, kHeight, kWidth / 2},
                {-kNetDepth, 0, kWidth / 2},
                {-kNetDepth, 0, -kWidth / 2}},
               {-0.8f, 0.6f, 0}, kOffWhite.Shaded(0.85f));
    });
}

/// A mast whose lamps face +z.
MeshPtr Floodlight() {
    return Cached("landmark sports floodlight", [](Model& m) {
        constexpr float kHeight = 10;
        m.Box({0, 0.15f, 0}, {0.6f, 0.3f, 0.6f}, kConcrete);
        m.Cylinder({0, 0, 0}, {0, kHeight, 0}, 0.12f, kSteel, 8);
        m.Box({0, kHeight + 0.2f, 0}, {1.2f, 0.6f, 0.3f}, kCharcoal);
        m.Panel({0, kHeight + 0.2f, 0.16f}, kForward, {1.0f, 0.45f}, kHeadlamp);
    });
}

// A piece that a kit sets over another is solid as its whole box, so it rests on the other's box: each piece's box
// starts where the one under it ends. The posts that carry a roof are the lower piece's.

/// The stand's rows face +x, the pitch: they rise towards -x and run along z. It is short and low enough that a mobile
/// crane behind it reaches the tiers' middle, and one in front of it lifts the roof over them to its place.
constexpr float kStandLength = 10;
constexpr int kStandRows = 4;
constexpr float kRowStep = 1.1f, kRowRise = 0.6f; ///< Metres of each row, back and up.
constexpr float kFrontRow = 2;                    ///< Metres along x to the front row's middle.
constexpr float kStandBack = kFrontRow - (kStandRows - 0.5f) * kRowStep; ///< Metres along x: the back row's back.
constexpr float kStandRoofFoot = 4.0f; ///< Metres: the roof's underside, on the tops of its posts.
constexpr float kStandWall = kStandBack - 0.3f;

/// The rows, with the back wall and the posts of the roof behind them.
MeshPtr StandTiers() {
    return Cached("landmark sports stand tiers", [](Model& m) {
        for (int row = 0; row < kStandRows; ++row) {
            const float x = kFrontRow - float(row) * kRowStep, top = float(row + 1) * kRowRise;
            m.Block({x - kRowStep / 2, 0, -kStandLength / 2}, {x + kRowStep / 2, top, kStandLength / 2}, kConcrete,
                    Model::kSharp);
            for (float z = -kStandLength / 2 + 0.5f; z < kStandLength / 2 - 0.3f; z += 0.6f)
                m.Box({x - 0.1f, top + 0.22f, z}, {0.45f, 0.4f, 0.45f}, row % 2 ? kBlue : kRed, Model::kSharp);
        }
        m.Box({3.4f, 0.5f, 0}, {0.3f, 1, 6}, kNavy);
        m.Panel({3.56f, 0.55f, 0}, kRight, {5, 0.5f}, kYellow);
        m.Box({kStandWall, 1.6f, 0}, {0.2f, 3.2f, kStandLength + 0.4f}, kConcrete.Shaded(0.9f));
        for (float z = -kStandLength / 2; z <= kStandLength / 2 + 0.01f; z += kStandLength / 3)
            m.Box({kStandWall - 0.25f, kStandRoofFoot / 2, z}, {0.2f, kStandRoofFoot, 0.2f}, kDarkSteel);
        m.DarkenTowards(0, 1.2f, 0.78f);
    });
}

/// The roof, which reaches out from the posts over the seats, a little thicker at the back.
MeshPtr StandRoof() {
    return Cached("landmark sports stand roof", [](Model& m) {
        const float reach = kStandLength / 2 + 0.5f, back = kStandWall - 0.5f, foot = kStandRoofFoot;
        m.Loft({{back, foot, -reach}, {back, foot + 0.35f, -reach}, {back, foot + 0.35f, reach}, {back, foot, reach}},
               {{3.5f, foot, -reach}, {3.5f, foot + 0.15f, -reach}, {3.5f, foot + 0.15f, reach}, {3.5f, foot, reach}},
               kOffWhite);
    });
}

constexpr float kHouseWidth = 13, kHouseDepth = 8, kHouseHeight = 3.4f;

MeshPtr ClubhouseBody() {
    return Cached("landmark sports clubhouse body", [](Model& m) {
        m.Box({0, kHouseHeight / 2, 0}, {kHouseWidth, kHouseHeight, kHouseDepth}, kPlaster);
        for (int i = 0; i < 4; ++i) {
            if (i == 1) continue;
            const float x = -4.5f + float(i) * 3;
            m.Panel({x, 1.7f, kHouseDepth / 2 + 0.02f}, kForward, {1.8f, 1.3f}, kOffWhite);
            m.Panel({x, 1.7f, kHouseDepth / 2 + 0.03f}, kForward, {1.6f, 1.1f}, Glossy(kDarkGlass));
        }
        m.Box({-1.5f, 1.1f, kHouseDepth / 2 + 0.03f}, {1.2f, 2.2f, 0.06f}, kGreen, Model::kSharp);
        // The posts of the roof's porch, and the club's sign between them.
        for (const float x : {-kHouseWidth / 2 + 0.3f, kHouseWidth / 2 - 0.3f})
            m.Box({x, kHouseHeight / 2, kHouseDepth / 2 + 1.4f}, {0.15f, kHouseHeight, 0.15f}, kCharcoal);
        m.Box({0, kHouseHeight - 0.4f, kHouseDepth / 2 + 1.5f}, {5, 0.6f, 0.12f}, kGreen);
        m.Panel({0, kHouseHeight - 0.4f, kHouseDepth / 2 + 1.57f}, kForward, {4.4f, 0.35f}, kOffWhite);
        m.DarkenTowards(0, 1.0f, 0.8f);
    });
}

/// The roof, which reaches out over the porch in front.
MeshPtr ClubhouseRoof() {
    return Cached("landmark sports clubhouse roof", [](Model& m) {
        m.Box({0, kHouseHeight + 0.25f, 0.6f}, {kHouseWidth + 0.8f, 0.5f, kHouseDepth + 2}, kCharcoal);
    });
}

constexpr float kGoalLine = 15, kHalfTouchLine = 9.5f;
constexpr Vec2 kMastCorner{kPitchWidth / 2 - 1, kSportsDepth / 2 - 1};

// The masts go up after the goals: a crane at the pitch's end swings a goal in past the corner where a mast stands,
// and a mast there would meet its boom.
constexpr SportsPiece kPitchPieces[] = {
    {"Goal west", Goal, {-kGoalLine, 0, 0}, 0},
    {"Goal east", Goal, {kGoalLine, 0, 0}, 180},
    {"Floodlight south-west", Floodlight, {-kMastCorner.x, 0, -kMastCorner.y}, 0, 1},
    {"Floodlight south-east", Floodlight, {kMastCorner.x, 0, -kMastCorner.y}, 0, 1},
    {"Floodlight north-west", Floodlight, {-kMastCorner.x, 0, kMastCorner.y}, 180, 1},
    {"Floodlight north-east", Floodlight, {kMastCorner.x, 0, kMastCorner.y}, 180, 1},
};
constexpr SportsPiece kStandPieces[] = {
    {"Stand tiers", StandTiers, {}, 0, 0},
    {"Stand roof", StandRoof, {}, 0, 1},
};
constexpr SportsPiece kClubhousePieces[] = {
    {"Clubhouse", ClubhouseBody, {0, 0, -2}, 0, 0},
    {"Clubhouse roof", ClubhouseRoof, {0, 0, -2}, 0, 1},
};

MeshPtr WithPieces(const std::string& key, MeshPtr (*ground)(), std::span<const SportsPiece> pieces, float top) {
    return Cached(key, [&](Model& m) {
        m.Add(*ground());
        for (const SportsPiece& piece : pieces)
            m.Add(*piece.mesh(), Affine::Of(piece.at + kUp * top, Quat::Euler({0, piece.yaw, 0})));
    });
}

} // namespace

std::span<const SportsPiece> SportsPitchPieces() { return kPitchPieces; }
std::span<const SportsPiece> SportsStandPieces() { return kStandPieces; }
std::span<const SportsPiece> SportsClubhousePieces() { return kClubhousePieces; }

MeshPtr SportsPitchGround() {
    return Cached("landmark sports pitch ground", [](Model& m) {
        Ground(m, kPitchWidth, kGrass);
        // Mown stripes, then the markings.
        for (int i = 0; i < 6; ++i)
            m.Panel({-kPitchWidth / 2 + 3 + float(i) * 6, kTop + 0.006f, 0}, kUp, {3, kSportsDepth - 2},
                    kGrass.Shaded(1.08f));
        for (const float side : {-1.0f, 1.0f}) {
            Line(m, {0, 0, side * kHalfTouchLine}, {2 * kGoalLine, kLine});
            Line(m, {side * kGoalLine, 0, 0}, {kLine, 2 * kHalfTouchLine});
            Line(m, {side * (kGoalLine - 3), 0, 0}, {kLine, 8});
            for (const float end : {-4.0f, 4.0f}) Line(m, {side * (kGoalLine - 1.5f), 0, end}, {3, kLine});
        }
        Line(m, {0, 0, 0}, {kLine, 2 * kHalfTouchLine});
        for (int i = 0; i < 24; ++i) {
            const float a = float(i) * 15 * kDegToRad, b = float(i + 1) * 15 * kDegToRad;
            const Vec3 from{std::cos(a) * 3, 0, std::sin(a) * 3}, to{std::cos(b) * 3, 0, std::sin(b) * 3};
            m.Beam(from + kUp * (kTop + kPaintLift), to + kUp * (kTop + kPaintLift), {kLine, 0.005f}, kRoadPaint,
                   Model::kSharp);
        }
        Fence(m, kPitchWidth);
    });
}

MeshPtr SportsStandGround() {
    return Cached("landmark sports stand ground", [](Model& m) { Ground(m, kSideWidth, kPavement, kPavedTop); });
}

MeshPtr SportsClubhouseGround() {
    return Cached("landmark sports clubhouse ground", [](Model& m) {
        Ground(m, kSideWidth, kPavement, kPavedTop);
        m.Block({-kSideWidth / 2 + 1, kPavedTop, 4}, {kSideWidth / 2 - 1, kPavedTop + 0.03f, 7}, kConcrete,
                Model::kSharp);
    });
}

MeshPtr SportsPitch() { return WithPieces("landmark sports pitch", SportsPitchGround, kPitchPieces, kTop); }
MeshPtr SportsStand() { return WithPieces("landmark sports stand", SportsStandGround, kStandPieces, kPavedTop); }
MeshPtr SportsClubhouse() {
    return WithPieces("landmark sports clubhouse", SportsClubhouseGround, kClubhousePieces, kPavedTop);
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
        m.Block({-width / 2, kBottom, -kSportsDepth / 2}, {width / 2, 0.05f, kSportsDepth / 2}, kSoil, Model::kSharp);
        for (int i = 0; i < 40; ++i) {
            const float x = -width / 2 + 1 + float(i * 37 % 70), z = -kSportsDepth / 2 + 1 + float(i * 13 % 22);
            m.Panel({x, 0.055f, z}, kUp, {2.5f, 0.8f}, kSoil.Shaded(i % 2 ? 0.9f : 1.1f));
        }
        // The site fence round the opening.
        for (const float side : {-1.0f, 1.0f})
            for (float along = -width / 2; along < width / 2; along += 3.5f) {
                m.Box({along + 1.75f, 1.0f, side * (kSportsDepth / 2 + 0.3f)}, {3.4f, 1.6f, 0.04f},
                      kOrange.Shaded(0.95f), Model::kSharp);
                m.Box({along, 1.0f, side * (kSportsDepth / 2 + 0.3f)}, {0.08f, 2.0f, 0.3f}, kDarkSteel);
            }
    });
}

} // namespace bw::landmarks::models
