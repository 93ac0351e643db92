/*
 * Draws a line as a flat ribbon that is rebuilt for each view. `Collect` copies the points, closes
 * the loop and moves them into the world, then asks `HalfWidthAt` for an offset square to both the
 * path and the line of sight. Each point yields two vertices, one on either side, and each point
 * after the first adds two triangles.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/per_app.h"
#include "engine/render/draw_list.h"

namespace bw {
namespace {

/// Of the view's height: a thinner line would break up into dots.
constexpr float kThinnestShare = 0.0015f;

struct PlainLine {
    Material material{.shader = Shader::Unlit(), .twoSided = true};
};

/// Half the ribbon's width at a point, mitred between the two stretches that meet there.
Vec3 HalfWidthAt(const std::vector<Vec3>& path, int index, float width, const View& view) {
    constexpr float kShortestMitre = 0.5f;
    const Vec3 point = path[index];
    const Vec3 sight = view.orthographic ? view.pose.rotation * kForward : point - view.pose.position;
    // At the first point this is zero, and at the last point `after` is, so the one stretch that
    // exists sets the direction there.
    const Vec3 before = Normalized(Cross(sight, point - path[std::max(index - 1, 0)]));
    const Vec3 after = Normalized(Cross(sight, path[std::min(index + 1, Count(path) - 1)] - point));
    const Vec3 across = Normalized(before + after);
    const float shown = std::max(width, kThinnestShare / view.ScreenHeightOf(point, 1));
    // Dividing by the cosine keeps the width even through a bend: for a right angle and a width of
    // 0.1 it gives 0.05 / 0.707 = 0.071. The floor of 0.5 stops a hairpin from growing a spike, at
    // twice the half width.
    return across * (shown / 2 / std::max({Dot(across, before), Dot(across, after), kShortestMitre}));
}

} // namespace

void LineRenderer::Collect(DrawList& list) const {
    if (Count(points) < 2) return;
    std::vector<Vec3> path = points;
    // Closed before the transform, so that the repeated point is moved with the rest.
    if (loop) path.push_back(path.front());
    if (!useWorldSpace)
        for (Vec3& point : path) point = transform().TransformPoint(point);

    auto ribbon = std::make_shared<Mesh>();
    float travelled = 0;
    for (int i = 0; i < Count(path); ++i) {
        if (i > 0) travelled += Distance(path[i - 1], path[i]);
        const Vec3 half = HalfWidthAt(path, i, width, list.view());
        // Relative to the first point, which the frame's origin adds again below.
        ribbon->vertices.insert(ribbon->vertices.end(), {path[i] - path[0] - half, path[i] - path[0] + half});
        ribbon->uvs.insert(ribbon->uvs.end(), {{travelled, 0}, {travelled, 1}});
        const int at = 2 * i;
        // For the second point `at` is 2, which gives the triangles 0, 1, 2 and 2, 1, 3.
        if (i > 0) ribbon->triangles.insert(ribbon->triangles.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
    }
    const Material& surface = material ? *material : PerApp<PlainLine>().material;
    list.Add({ribbon, &surface, {.origin = path[0]}, color * surface.color, kWhite, object().layer(), false});
}

} // namespace bw
