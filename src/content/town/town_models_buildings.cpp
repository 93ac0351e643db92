/*
 * Builds the meshes of houses and shops from boxes, flat panels and lofts, centred on the origin
 * with the front towards +z. Near and distant houses run through the same BuildHouse, which keeps
 * their walls, roofs and window rows in step. Finished meshes are looked up by a key, so every
 * parameter that changes the geometry or a fixed colour has to be part of it. Distant works on any
 * finished mesh instead.
 */
#include "content/models/palette.h"
#include "content/town/town_models.h"
#include "engine/modelling/model.h"

namespace bw::town::models {
namespace {

using namespace palette;

constexpr float kStorey = 3;           ///< Metres from floor to floor.
constexpr float kRoofPitch = 0.55f;    ///< Rise for each metre of half the depth.
constexpr float kEaves = 0.4f;         ///< Metres that a roof reaches beyond the walls.
constexpr Vec2 kWindow{1.1f, 1.3f};    ///< Metres.
constexpr float kWindowSpacing = 2.6f; ///< Metres from window to window.
constexpr Color kRoofings[] = {kRoofTile, kSlate, kRoofTile.Shaded(0.8f), kDarkWood.Shaded(1.2f)};
constexpr Color kAwnings[] = {kRed, kGreen, kBlue, kOrange, kTeal};

/// Windows in rows on one wall, which faces `facing` and is `length` long, with its middle at `center` on the ground.
/// From afar they are panes without frames.
void Windows(Model& m, Vec3 center, Vec3 facing, float length, int storeys, bool leaveDoor, bool distant = false) {
    // The wall's own sideways direction, which lets one loop serve all four sides.
    const Vec3 along = Cross(kUp, facing);
    // A wall shorter than one spacing still gets a window. A 9 metre wall gets int(9 / 2.6) = 3,
    // at offsets -2.6, 0 and 2.6, and leaveDoor then drops the middle one on the ground floor.
    const int count = std::max(1, int(length / kWindowSpacing));
    for (int storey = 0; storey < storeys; ++storey) {
        for (int i = 0; i < count; ++i) {
            const float offset = (float(i) - float(count - 1) / 2) * kWindowSpacing;
            if (leaveDoor && storey == 0 && i == count / 2) continue;
            // The small steps along `facing` put the frame 2 centimetres and the glass 3
            // centimetres off the wall, since panels in one plane would flicker against each
            // other.
            const Vec3 at = center + along * offset + kUp * (float(storey) * kStorey + 1.6f) + facing * 0.02f;
            if (!distant) m.Panel(at, facing, kWindow + Vec2{0.16f, 0.16f}, kOffWhite);
            m.Panel(at + facing * 0.01f, facing, kWindow, Glossy(kDarkGlass));
        }
    }
}

void Door(Model& m, Vec3 center, Vec3 facing) {
    // Abs turns the directions into a size without negative parts, whichever way the door faces.
    // This holds for walls along the axes: facing +z gives 1.1 by 2.2 by 0.08.
    m.Box(center + kUp * 1.1f + facing * 0.02f, Abs(Cross(kUp, facing)) * 1.1f + kUp * 2.2f + Abs(facing) * 0.08f,
          kDarkWood, Model::kSharp);
    m.Box(center + kUp * 0.08f + facing * 0.5f, Abs(Cross(kUp, facing)) * 1.8f + kUp * 0.16f + Abs(facing) * 1,
          kConcrete, Model::kSharp);
}

void AddRoof(Model& m, const HouseShape& shape, float top, bool distant) {
    const float halfWidth = shape.width / 2 + kEaves, halfDepth = shape.depth / 2 + kEaves;
    // The index wraps round, so a roofColor of 5 picks entry 1.
    const Color color = kRoofings[shape.roofColor % std::size(kRoofings)];
    // A flat roof is a single slab and returns before the chimney.
    if (shape.roof == Roof::Flat) {
        m.Box({0, top + 0.2f, 0}, {shape.width + 0.3f, 0.4f, shape.depth + 0.3f}, kConcrete.Shaded(0.9f));
        return;
    }
    const float rise = halfDepth * kRoofPitch;
    // A hip roof draws its ridge in from both ends. For a house 9 by 8, halfWidth is 4.9 and
    // halfDepth 4.4, so the ridge ends at 4.9 - 3.52 = 1.38 on each side. The house must be wide
    // enough for this to stay positive, or the ends of the crest would cross over.
    const float ridge = shape.roof == Roof::Hip ? halfWidth - halfDepth * 0.8f : halfWidth;
    const std::vector<Vec3> eaves{{-halfWidth, top, -halfDepth},
                                  {halfWidth, top, -halfDepth},
                                  {halfWidth, top, halfDepth},
                                  {-halfWidth, top, halfDepth}};
    // The crest is 10 centimetres deep rather than a line, and lists its corners in the same order
    // as the eaves, so that the loft joins each corner to its own.
    const std::vector<Vec3> crest{{-ridge, top + rise, -0.05f},
                                  {ridge, top + rise, -0.05f},
                                  {ridge, top + rise, 0.05f},
                                  {-ridge, top + rise, 0.05f}};
    m.Loft(eaves, crest, color);
    if (shape.roof == Roof::Gable)
        m.Mirrored([&] {
            // Closes the wall under the slopes in the paint of the house. The apex is scaled from
            // the eaves' depth to the wall's: with a depth of 8, 2.42 * 8 / 8.8 = 2.2, which keeps
            // the triangle just beneath the roof.
            m.Face({{shape.width / 2, top, -shape.depth / 2},
                    {shape.width / 2, top, shape.depth / 2},
                    {shape.width / 2, top + rise * shape.depth / (2 * halfDepth), 0}},
                   kRight, Repaintable());
        });
    // Placed partly down the back slope, with its foot sunk in the roof. At a depth of 8 it spans
    // 1.14 to 2.74 above the walls, so it tops the ridge at 2.42.
    m.Box({halfWidth * 0.45f, top + rise * 0.8f, -halfDepth * 0.35f}, {0.6f, 1.6f, 0.6f}, kBrick,
          distant ? Model::kSharp : Model::kFittingBevel);
}

/// From afar, where a house is a few dozen pixels tall, its edges are sharp and its door and plinth are flat: a
/// third of the triangles, and the same outline, colours and rows of windows.
void BuildHouse(Model& m, const HouseShape& shape, bool distant) {
    const float top = float(shape.storeys) * kStorey;
    const float halfDepth = shape.depth / 2, halfWidth = shape.width / 2;
    m.Box({0, top / 2, 0}, {shape.width, top, shape.depth}, Repaintable(), distant ? Model::kSharp : Model::kFittingBevel);
    Windows(m, {0, 0, halfDepth}, kForward, shape.width, shape.storeys, true, distant);
    Windows(m, {0, 0, -halfDepth}, kBack, shape.width, shape.storeys, false, distant);
    Windows(m, {halfWidth, 0, 0}, kRight, shape.depth, shape.storeys, false, distant);
    Windows(m, {-halfWidth, 0, 0}, kLeft, shape.depth, shape.storeys, false, distant);
    if (distant) {
        m.Panel({0, 1.1f, halfDepth + 0.02f}, kForward, {1.1f, 2.2f}, kDarkWood);
    } else {
        m.Box({0, 0.2f, 0}, {shape.width + 0.2f, 0.4f, shape.depth + 0.2f}, kConcrete.Shaded(0.85f), Model::kSharp);
        Door(m, {0, 0, halfDepth}, kForward);
    }
    AddRoof(m, shape, top, distant);
    m.DarkenTowards(0, 1.2f, 0.8f);
}

} // namespace

MeshPtr House(const HouseShape& shape) {
    const auto roof = int(shape.roof);
    // The name in the key sets this mesh apart from the distant one, whose other parts are the
    // same.
    return Cached(MeshKey("town house", shape.width, shape.depth, shape.storeys, roof, shape.roofColor),
                  [&](Model& m) { BuildHouse(m, shape, false); });
}

MeshPtr DistantHouse(const HouseShape& shape) {
    const auto roof = int(shape.roof);
    return Cached(MeshKey("town distant house", shape.width, shape.depth, shape.storeys, roof, shape.roofColor),
                  [&](Model& m) { BuildHouse(m, shape, true); });
}

MeshPtr Shop(float width, float depth, int awningColor) {
    return Cached(MeshKey("town shop", width, depth, awningColor), [&](Model& m) {
        const float top = 2 * kStorey;
        const Color awning = kAwnings[awningColor % std::size(kAwnings)];
        m.Box({0, top / 2, 0}, {width, top, depth}, Repaintable());
        m.Box({0, top + 0.3f, 0}, {width + 0.3f, 0.6f, depth + 0.3f}, kConcrete.Shaded(0.9f));
        // Leaves 0.6 metres of wall at each side, so the width must be more than 1.2.
        m.Panel({0, 1.5f, depth / 2 + 0.02f}, kForward, {width - 1.2f, 2.4f}, Glossy(kGlass));
        m.Box({0, 1.3f, depth / 2 + 0.04f}, {1.4f, 2.6f, 0.05f}, kCharcoal, Model::kSharp);
        // Both rings list their corners in the same order. The awning is a slab 10 centimetres
        // thick that drops half a metre over its 1.6 metres of reach.
        m.Loft({{-width / 2, 3.3f, depth / 2},
                {width / 2, 3.3f, depth / 2},
                {width / 2, 3.4f, depth / 2 + 0.05f},
                {-width / 2, 3.4f, depth / 2 + 0.05f}},
               {{-width / 2, 2.8f, depth / 2 + 1.6f},
                {width / 2, 2.8f, depth / 2 + 1.6f},
                {width / 2, 2.9f, depth / 2 + 1.65f},
                {-width / 2, 2.9f, depth / 2 + 1.65f}},
               awning);
        m.Box({0, 4.4f, depth / 2 + 0.1f}, {width * 0.6f, 0.9f, 0.15f}, kOffWhite);
        // The sign's front stands 0.175 metres off the wall, so 0.19 puts the coloured panel just
        // before it.
        m.Panel({0, 4.4f, depth / 2 + 0.19f}, kForward, {width * 0.5f, 0.5f}, awning.Shaded(0.8f));
        // Raising the centre by a storey puts this single row on the upper floor, above the shop
        // window.
        Windows(m, {0, kStorey, depth / 2}, kForward, width, 1, false);
        Windows(m, {width / 2, 0, 0}, kRight, depth, 2, false);
        Windows(m, {-width / 2, 0, 0}, kLeft, depth, 2, false);
        Windows(m, {0, 0, -depth / 2}, kBack, width, 2, false);
        m.DarkenTowards(0, 1.2f, 0.8f);
    });
}

// The mesh is dereferenced at once and must not be null. The result may be the very pointer passed
// in, so a change made through it could alter the near mesh too.
MeshPtr Distant(const MeshPtr& mesh) {
    constexpr float kShare = 0.3f;
    MeshPtr coarse = Simplified(*mesh, kShare);
    // A copy that is no coarser would only cost a draw call of its own wherever both levels are in sight.
    return coarse->triangleCount() < mesh->triangleCount() ? coarse : mesh;
}

} // namespace bw::town::models
