#include "content/models/products/products.h"

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::models::products {
namespace {

using namespace palette;

constexpr float kBoard = 0.022f; ///< Of a pallet's deck boards.
constexpr float kPalletHeight = kForkPocket + 2 * kBoard;
constexpr Vec2 kPallet{1.2f, 1.0f}; ///< Across and along.
constexpr float kBearerHeight = kForkPocket; ///< Long goods lie on timber bearers, for the forks to go under.
constexpr float kRunnerWidth = 0.1f;
constexpr Color kWrap = Color::Hex(0xb9c4ca);   ///< Film over a pallet.
constexpr Color kStrap = Color::Hex(0x2c5f9e);  ///< Banding round a bundle.
constexpr Color kPrimer = Color::Hex(0x7b4f3e); ///< Steel fresh from the mill.
constexpr Color kPipe = Color::Hex(0xd2762e);   ///< Drain pipes.
// A flatbed's 6 m bed takes two of these end to end along one side, with room for the forks between them, so that a
// cabin's or a garage's timber or roof goes in one trip.
constexpr float kTimberLength = 2.6f;
constexpr float kRoofBeamLength = 2.6f;

/// Deck boards on three runners, with gaps for the forks from either end.
void AddPallet(Model& m) {
    const float board = kBoard;
    m.Row(3, {kPallet.x / 2 - kRunnerWidth / 2, 0, 0}, [&] {
        m.Box({-kPallet.x / 2 + kRunnerWidth / 2, kForkPocket / 2, 0}, {kRunnerWidth, kForkPocket, kPallet.y}, kWood,
              Model::kSharp);
    });
    m.Row(7, {0, 0, (kPallet.y - 0.1f) / 6}, [&] {
        m.Box({0, kForkPocket + board, -kPallet.y / 2 + 0.05f}, {kPallet.x, 2 * board, 0.1f}, kTimber, Model::kSharp);
    });
}

constexpr float kBearersAt = 0.3f; ///< Of a load's length, from its middle to each bearer.
constexpr float kBearerWidth = 0.1f;
constexpr float kBearerOverhang = 0.08f; ///< Of a bearer, beyond the load's width.

/// Two bearers across, under a load of that length.
void AddBearers(Model& m, float length, float width) {
    for (const float z : {-length * kBearersAt, length * kBearersAt})
        m.Box({0, kBearerHeight / 2, z}, {width + kBearerOverhang, kBearerHeight, kBearerWidth}, kWood, Model::kSharp);
}

/// A band round a bundle of that section, at `z`.
void AddBand(Model& m, float z, Vec2 section, float bottom) {
    const float t = 0.012f;
    m.Box({0, bottom + section.y + t / 2, z}, {section.x + 2 * t, t, 0.03f}, kStrap, Model::kSharp);
    m.Box({0, bottom - t / 2, z}, {section.x + 2 * t, t, 0.03f}, kStrap, Model::kSharp);
    m.Mirrored([&] { m.Box({section.x / 2 + t / 2, bottom + section.y / 2, z}, {t, section.y, 0.03f}, kStrap, Model::kSharp); });
}

} // namespace

MeshPtr BrickPallet() {
    return Cached("brick pallet", [](Model& m) {
        AddPallet(m);
        const Vec3 block{1.1f, 0.78f, 0.9f};
        const float base = kPalletHeight;
        const int courses = 12;
        const float course = block.y / float(courses);
        for (int c = 0; c < courses; ++c) {
            // Alternate courses are offset half a brick, and a touch darker, so the bond shows.
            const Color brick = c % 2 ? kBrick.Shaded(0.92f) : kBrick;
            m.Box({0, base + course * (float(c) + 0.5f), 0}, {block.x, course * 0.86f, block.z}, brick, Model::kSharp);
            m.Box({0, base + course * float(c + 1) - course * 0.07f, 0}, {block.x - 0.02f, course * 0.14f, block.z - 0.02f},
                  kMortar, Model::kSharp);
            const float shift = c % 2 ? 0.11f : 0;
            m.Row(5, {0.22f, 0, 0}, [&] {
                for (const float z : {-block.z / 2 - 0.004f, block.z / 2 + 0.004f})
                    m.Box({-0.44f + shift, base + course * (float(c) + 0.5f), z}, {0.012f, course * 0.8f, 0.004f},
                          kMortar, Model::kSharp);
            });
        }
        // Film over the top, and one strap each way.
        m.Box({0, base + block.y + 0.01f, 0}, {block.x + 0.02f, 0.02f, block.z + 0.02f}, kWrap, Model::kSharp);
        AddBand(m, 0, {block.x, block.y}, base);
        m.At({0, 0, 0}, {0, 90, 0}, [&] { AddBand(m, 0, {block.z, block.y}, base); });
        m.DarkenTowards(0, 0.25f);
    });
}

MeshPtr RoofTilePallet() {
    return Cached("roof tile pallet", [](Model& m) {
        AddPallet(m);
        const float base = kPalletHeight;
        // Tiles stand on edge in four rows, each a run of rounded backs.
        m.Row(4, {0, 0, 0.23f}, [&] {
            m.Box({0, base + 0.3f, -0.345f}, {1.1f, 0.6f, 0.2f}, kRoofTile.Shaded(0.9f), Model::kSharp);
            m.Row(6, {0.18f, 0, 0}, [&] {
                m.Cylinder({-0.45f, base + 0.6f, -0.445f}, {-0.45f, base + 0.6f, -0.245f}, 0.07f, kRoofTile, 8);
            });
        });
        AddBand(m, -0.25f, {1.1f, 0.68f}, base);
        AddBand(m, 0.25f, {1.1f, 0.68f}, base);
        m.DarkenTowards(0, 0.25f);
    });
}

MeshPtr TimberBundle() {
    return Cached("timber bundle", [](Model& m) {
        const float length = kTimberLength;
        AddBearers(m, length, 1.0f);
        const Vec2 plank{0.2f, 0.05f};
        for (int layer = 0; layer < 8; ++layer)
            for (int i = 0; i < 5; ++i) {
                // Boards are never quite the same: the ends are ragged and the grain varies.
                const float ragged = 0.03f * float((layer * 3 + i * 7) % 5);
                const Color wood = kTimber.Shaded(0.94f + 0.03f * float((layer + i) % 4));
                m.Box({-0.4f + 0.2f * float(i), kBearerHeight + plank.y * (float(layer) + 0.5f), ragged / 2},
                      {plank.x - 0.008f, plank.y - 0.004f, length - ragged}, wood, Model::kSharp);
            }
        for (const float z : {-0.95f, 0.0f, 0.95f}) AddBand(m, z, {1.0f, 0.4f}, kBearerHeight);
        m.DarkenTowards(0, 0.2f);
    });
}

MeshPtr RoofBeamBundle() {
    return Cached("roof beam bundle", [](Model& m) {
        const float length = kRoofBeamLength;
        AddBearers(m, length, 0.72f);
        const Vec2 beam{0.12f, 0.2f};
        for (int layer = 0; layer < 3; ++layer)
            for (int i = 0; i < 6; ++i)
                m.Box({-0.3f + 0.12f * float(i), kBearerHeight + beam.y * (float(layer) + 0.5f), 0},
                      {beam.x - 0.006f, beam.y - 0.006f, length}, kWood.Shaded(1.05f + 0.04f * float((i + layer) % 3)));
        for (const float z : {-0.95f, 0.95f}) AddBand(m, z, {0.72f, 0.6f}, kBearerHeight);
        m.DarkenTowards(0, 0.2f);
    });
}

MeshPtr PipeBundle() {
    return Cached("pipe bundle", [](Model& m) {
        const float length = 3.0f, radius = 0.11f;
        AddBearers(m, length, 0.9f);
        // Three rows nested in a pyramid, each pipe with its socket at the same end.
        const int rows[] = {4, 3, 2};
        for (int row = 0; row < 3; ++row) {
            const float y = kBearerHeight + radius + float(row) * radius * 1.732f;
            for (int i = 0; i < rows[row]; ++i) {
                const float x = (float(i) - float(rows[row] - 1) / 2) * radius * 2;
                m.Cylinder({x, y, -length / 2}, {x, y, length / 2 - 0.14f}, radius, kPipe, 12);
                m.Cylinder({x, y, length / 2 - 0.14f}, {x, y, length / 2}, radius * 1.18f, kPipe.Shaded(0.9f), 12);
                m.Cylinder({x, y, -length / 2 - 0.002f}, {x, y, -length / 2 + 0.01f}, radius * 0.8f, kCharcoal, 12);
            }
        }
        for (const float z : {-1.0f, 1.0f}) AddBand(m, z, {0.9f, 0.6f}, kBearerHeight);
        m.DarkenTowards(0, 0.2f);
    });
}

MeshPtr SteelBundle() {
    return Cached("steel bundle", [](Model& m) {
        const float length = 4.0f;
        AddBearers(m, length, 0.8f);
        // I-beams side by side in two layers: flanges and a web each.
        const float flange = 0.2f, depth = 0.24f, thick = 0.02f;
        for (int layer = 0; layer < 2; ++layer)
            for (int i = 0; i < 4; ++i) {
                const float x = -0.3f + 0.2f * float(i);
                const float y = kBearerHeight + depth * float(layer);
                const Color steel = kPrimer.Shaded(0.95f + 0.05f * float((i + layer) % 2));
                m.Box({x, y + thick / 2, 0}, {flange - 0.01f, thick, length}, steel, Model::kSharp);
                m.Box({x, y + depth - thick / 2, 0}, {flange - 0.01f, thick, length}, steel, Model::kSharp);
                m.Box({x, y + depth / 2, 0}, {thick * 0.7f, depth - 2 * thick, length}, steel.Shaded(0.85f), Model::kSharp);
            }
        for (const float z : {-1.4f, 1.4f}) AddBand(m, z, {0.8f, 2 * depth}, kBearerHeight);
        m.DarkenTowards(0, 0.2f);
    });
}

std::span<const Piece> Pieces() {
    static constexpr Piece kPieces[] = {
        {"Bricks", {1.2f, 1.0f, 1.0f}, 900, BrickPallet, Footing::Pallet},
        {"RoofTiles", {1.2f, 0.91f, 1.0f}, 700, RoofTilePallet, Footing::Pallet},
        {"Timber", {1.08f, 0.57f, kTimberLength}, 600, TimberBundle, Footing::Bearers},
        {"RoofBeams", {0.8f, 0.77f, kRoofBeamLength}, 500, RoofBeamBundle, Footing::Bearers},
        {"Pipes", {0.98f, 0.67f, 3.0f}, 400, PipeBundle, Footing::Bearers},
        {"Steel", {0.88f, 0.65f, 4.0f}, 1200, SteelBundle, Footing::Bearers},
    };
    return kPieces;
}

std::vector<Bounds> SolidParts(const Piece& piece) {
    const Vec3 size = piece.size;
    std::vector<Bounds> parts{
        Bounds::FromMinMax({-size.x / 2, kForkPocket, -size.z / 2}, {size.x / 2, size.y, size.z / 2})};
    if (piece.footing == Footing::Pallet) {
        for (const float x : {-1.0f, 0.0f, 1.0f})
            parts.push_back(Bounds::FromSize({x * (size.x - kRunnerWidth) / 2, kForkPocket / 2, 0},
                                             {kRunnerWidth, kForkPocket, size.z}));
    } else {
        for (const float z : {-kBearersAt, kBearersAt})
            parts.push_back(Bounds::FromSize({0, kForkPocket / 2, z * size.z}, {size.x, kForkPocket, kBearerWidth}));
    }
    return parts;
}

} // namespace bw::models::products
