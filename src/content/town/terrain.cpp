#include "content/town/terrain.h"

#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/terrain_shape.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/layers.h"

namespace bw::town {
namespace {

// Metres between the lines of the grid: fine where the town is, coarser in the country, coarsest on the hills.
constexpr float kTownSpacing = 10, kCountrySpacing = 24, kHillSpacing = 80;
constexpr float kHillBand = 1300; ///< Metres of hills beyond the playable box.
constexpr float kTownMargin = 60; ///< Metres of fine grid around the roads and places.
constexpr float kNearestLine = 1; ///< Metres: lines closer than this to an opening's edge give way to it.
constexpr int kChunkCells = 48;   ///< Cells along each side of a piece of terrain that is drawn as one.
constexpr int kColliderCells = 32; ///< Cells along each side of a piece that collides as one.

/// The grid lines along one axis, with each opening's edges among them so that a hole is a set of whole cells.
std::vector<float> GridLines(float from, float to, float townFrom, float townTo, float boxFrom, float boxTo,
                             std::vector<float> edges) {
    std::vector<float> lines;
    for (float at = from; at < to;) {
        lines.push_back(at);
        const float spacing = at >= townFrom && at < townTo ? kTownSpacing
                              : at >= boxFrom && at < boxTo ? kCountrySpacing
                                                            : kHillSpacing;
        at += spacing;
    }
    lines.push_back(to);
    std::erase_if(lines, [&](float line) {
        return std::ranges::any_of(edges, [line](float edge) { return std::abs(edge - line) < kNearestLine; });
    });
    lines.insert(lines.end(), edges.begin(), edges.end());
    std::ranges::sort(lines);
    return lines;
}

struct Grid {
    std::vector<float> xs, zs;
    std::vector<float> heights; ///< Row by row, z outer.
    std::vector<Rect> holes;

    float Height(int i, int j) const { return heights[std::size_t(j) * xs.size() + std::size_t(i)]; }
    Vec3 Point(int i, int j) const { return {xs[i], Height(i, j), zs[j]}; }
    int Clamped(int index, std::size_t count) const { return Clamp(index, 0, int(count) - 1); }
    Vec3 Normal(int i, int j) const {
        const Vec3 dx = Point(Clamped(i + 1, xs.size()), j) - Point(Clamped(i - 1, xs.size()), j);
        const Vec3 dz = Point(i, Clamped(j + 1, zs.size())) - Point(i, Clamped(j - 1, zs.size()));
        return Normalized(Cross(dz, dx));
    }
    bool IsHole(int i, int j) const {
        const Vec2 middle{(xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2};
        return std::ranges::any_of(holes, [middle](const Rect& hole) { return hole.Contains(middle); });
    }
};

Grid MakeGrid(const Layout& layout, const TerrainShape& shape) {
    Bounds town{layout.nodes.front().position, kZero};
    for (const RoadNode& node : layout.nodes) town.Encapsulate(node.position);
    Grid grid;
    std::vector<float> xEdges, zEdges;
    for (const Place& place : layout.places) {
        town.Encapsulate(Bounds::FromSize(place.position, {place.size.x, 0, place.size.x}));
        town.Encapsulate(Bounds::FromSize(place.position, {place.size.y, 0, place.size.y}));
        if (!place.HasOpening()) continue;
        const Rect hole = place.Opening();
        grid.holes.push_back(hole);
        xEdges.insert(xEdges.end(), {hole.min().x, hole.max().x});
        zEdges.insert(zEdges.end(), {hole.min().y, hole.max().y});
    }
    const Rect box = layout.playable;
    grid.xs = GridLines(box.x - kHillBand, box.max().x + kHillBand, town.min().x - kTownMargin,
                        town.max().x + kTownMargin, box.x, box.max().x, xEdges);
    grid.zs = GridLines(box.y - kHillBand, box.max().y + kHillBand, town.min().z - kTownMargin,
                        town.max().z + kTownMargin, box.y, box.max().y, zEdges);
    for (const float z : grid.zs)
        for (const float x : grid.xs) grid.heights.push_back(shape.HeightAt({x, z}));
    return grid;
}

/// The cells from (i0, j0) up to but not including (i1, j1), around their first corner.
MeshPtr ChunkMesh(const Grid& grid, const TerrainShape& shape, int i0, int j0, int i1, int j1) {
    Model m;
    const Vec3 origin = grid.Point(i0, j0).WithY(0);
    const int columns = i1 - i0 + 1;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            m.AddVertex(grid.Point(i, j) - origin, grid.Normal(i, j), shape.ColorAt({grid.xs[i], grid.zs[j]}));
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            if (grid.IsHole(i, j)) continue;
            const int corner = (j - j0) * columns + (i - i0);
            m.AddQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
    return m.Build("terrain");
}

MaterialPtr GroundMaterial() {
    constexpr float kMottle = 0.16f;
    MaterialPtr ground = Material::Make({"ground"});
    ground->name = "ground";
    ground->SetFloat("_Mottle", kMottle);
    ground->gathersSnow = true;
    return ground;
}

/// A strip along the river's course, a little wider than the water so that it meets the banks.
MeshPtr WaterMesh(const Layout& layout, Vec3 origin) {
    constexpr float kOverlap = 7; ///< Metres beyond the water's edge on each side, under the banks.
    const float halfWidth = layout.river.width / 2 + kOverlap;
    const float level = kGroundHeight - TerrainShape::kWaterBelowTown;
    const std::vector<Vec2>& course = layout.river.through;
    Model m;
    for (std::size_t i = 0; i < course.size(); ++i) {
        const Vec2 ahead = course[std::min(i + 1, course.size() - 1)] - course[i == 0 ? 0 : i - 1];
        const Vec2 side = Normalized(Vec2{ahead.y, -ahead.x}) * halfWidth;
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec2 at = course[i] + side * sign;
            m.AddVertex(Vec3{at.x, level, at.y} - origin, kUp, Glossy(palette::kWater));
        }
        if (i > 0) m.AddQuad(int(2 * i - 2), int(2 * i - 1), int(2 * i + 1), int(2 * i));
    }
    return m.Build("river");
}

} // namespace

void BuildTerrain(Scene& scene, const Layout& layout, const TerrainShape& shape) {
    const Grid grid = MakeGrid(layout, shape);
    const MaterialPtr ground = GroundMaterial();
    Object& terrain = scene.Root("Terrain").OnLayer(layers::kGround);
    const int columns = Count(grid.xs) - 1, rows = Count(grid.zs) - 1;
    // Larger pieces are fewer draw calls; the colliders keep their own size, since the physics settles the same bodies
    // differently on other pieces.
    const auto eachPiece = [&](int cells, const std::function<void(Object&, const MeshPtr&)>& make) {
        for (int j0 = 0; j0 < rows; j0 += cells) {
            for (int i0 = 0; i0 < columns; i0 += cells) {
                const int i1 = std::min(i0 + cells, columns), j1 = std::min(j0 + cells, rows);
                make(terrain.Child("Piece").At(grid.Point(i0, j0).WithY(0)), ChunkMesh(grid, shape, i0, j0, i1, j1));
            }
        }
    };
    eachPiece(kColliderCells, [](Object& piece, const MeshPtr& mesh) { piece.Add<MeshCollider>(mesh); });
    eachPiece(kChunkCells, [&ground](Object& piece, const MeshPtr& mesh) {
        piece.Add<MeshRenderer>(mesh, ground).castsShadow = false;
    });

    const Vec3 origin = layout.nodes.front().position.WithY(0);
    Object& river = scene.Root("River").OnLayer(layers::kWater).At(origin);
    river.Add<MeshRenderer>(WaterMesh(layout, origin)).castsShadow = false;
}

} // namespace bw::town
