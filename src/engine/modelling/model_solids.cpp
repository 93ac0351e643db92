// The solids with flat faces.
#include "engine/modelling/model.h"

#include "engine/core/containers.h"

namespace bw {
namespace {

// About 44 degrees between unit normals: an octagon's corners, at 45, stay sharp, while turns of
// 30 are smoothed.
constexpr float kSmoothCornerCosine = 0.72f;

float BevelFor(float asked, Vec3 size) {
    constexpr float kSlender = 0.11f, kShareOfThickness = 0.14f, kWidest = 0.05f;
    const float thickness = std::min({size.x, size.y, size.z});
    // Just under half the thickness, so that bevels from opposite sides never meet.
    if (asked >= 0) return std::min(asked, thickness * 0.49f);
    // A thickness of 0.1 gets no bevel, 0.2 gets 0.028, and from about 0.36 up it stays at 0.05.
    return thickness < kSlender ? 0 : std::min(thickness * kShareOfThickness, kWidest);
}

Vec3 SizeOf(const Profile& outline, float depth) {
    // Starts from the first point, not from the origin, so that an outline far from the origin is
    // not measured too large. The outline must not be empty.
    Bounds box{{outline[0].x, outline[0].y, 0}, kZero};
    for (const Vec2 point : outline) box.Encapsulate(Vec3{point.x, point.y, depth});
    return box.size();
}

Vec3 Middle(const std::vector<Vec3>& points) {
    Vec3 sum;
    for (const Vec3 point : points) sum += point;
    return sum / float(points.size());
}

/// Twice the area long, on either side.
Vec3 AreaNormal(const std::vector<Vec3>& corners) {
    Vec3 sum;
    for (int i = 1; i + 1 < Count(corners); ++i) sum += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

} // namespace

void Model::Box(Vec3 center, Vec3 size, Color color, float bevel) {
    // `Block` passes a plain difference of corners, which can be negative.
    size = Abs(size);
    bevel = BevelFor(bevel, size);

    // Each corner has a vertex on each of its three faces. The bevels only join those, and so look rounded.
    const int first = Count(mesh_.vertices);
    // Bits 1, 2 and 4 of a corner's number say whether it is on the positive side of x, y and z.
    // The loops below find neighbouring corners by adding these bits.
    const auto vertex = [first](int corner, int axis) { return first + corner * 3 + axis; };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            // The vertex stays on its own face and moves in along the other two axes. For a cube
            // of 0.4 with a bevel of 0.05, the x face's vertex of corner 7 is at (0.2, 0.15,
            // 0.15).
            AddVertex(center + side * size / 2 - (side - normal) * bevel, normal, color);
        }
        if (bevel > 0) AddTriangle(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int alongAxis = 1 << axis, alongU = 1 << u, alongV = 1 << v;
        for (const int base : {0, alongAxis})
            AddQuad(vertex(base, axis), vertex(base + alongU, axis), vertex(base + alongU + alongV, axis),
                    vertex(base + alongV, axis));
        if (bevel == 0) continue;
        // The four edges parallel to this axis, each a strip between the vertices of its two
        // faces. Over three axes that makes 24 triangles, beside 12 for the faces and 8 for the
        // corners.
        for (const int base : {0, alongU, alongV, alongU + alongV})
            AddQuad(vertex(base, u), vertex(base + alongAxis, u), vertex(base + alongAxis, v), vertex(base, v));
    }
}

void Model::Block(Vec3 corner, Vec3 opposite, Color color, float bevel) {
    Box((corner + opposite) / 2, opposite - corner, color, bevel);
}

void Model::Beam(Vec3 from, Vec3 to, Vec2 section, Color color, float bevel) {
    // `Look` needs an up direction that does not run along the beam.
    const bool upright = std::abs(Normalized(to - from).y) > 0.999f;
    Within(Affine::Of((from + to) / 2, Quat::Look(to - from, upright ? kForward : kUp)),
           [&] { Box(kZero, {section.x, section.y, Distance(from, to)}, color, bevel); });
}

void Model::Loft(const std::vector<Vec3>& from, const std::vector<Vec3>& to, Color color) {
    const Vec3 along = Middle(to) - Middle(from);
    // Tells which way round the outlines run, seen along the solid, so that the sides face
    // outwards for either. Both outlines must run the same way, as corner i is joined to corner i.
    const float turn = Sign(Dot(AreaNormal(from) + AreaNormal(to), along));
    for (int i = 0; i < Count(from); ++i) {
        const int next = (i + 1) % Count(from);
        // `at` throws if `to` has fewer corners than `from`.
        const std::vector side{from[i], from[next], to.at(next), to.at(i)};
        Face(side, AreaNormal(side) * turn, color);
    }
    Face(from, -along, color);
    Face(to, along, color);
}

void Model::ExtrudeX(const Profile& outline, float fromX, float toX, Color color, float bevel) {
    // The outline's x runs along z, its y upwards, and its depth along x. This frame is a mirror,
    // as is the one in `ExtrudeY`; `AddVertex` and `AddTriangle` put normals and winding right.
    Extrude(outline, {kForward, kUp, kRight}, fromX, toX, color, bevel);
}

void Model::ExtrudeY(const Profile& outline, float fromY, float toY, Color color, float bevel) {
    Extrude(outline, {kRight, kForward, kUp}, fromY, toY, color, bevel);
}

void Model::ExtrudeZ(const Profile& outline, float fromZ, float toZ, Color color, float bevel) {
    Extrude(outline, {}, fromZ, toZ, color, bevel);
}

void Model::Extrude(const Profile& outline, const Affine& axes, float from, float to, Color color, float bevel) {
    const int count = Count(outline);
    if (count < 3) return;
    // The caps' facings and the bevel's offsets both count on `from` being the lower end.
    if (from > to) std::swap(from, to);
    bevel = BevelFor(bevel, SizeOf(outline, to - from));
    const Profile capOutline = Inset(outline, bevel);
    // Triangulated once on the full outline and used for the inset one, so `Inset` must keep the
    // number and order of the points.
    const std::vector<int> capTriangles = Triangulate(outline);
    const float turn = Sign(SignedArea(outline));

    const auto edgeNormal = [&](int edge) {
        // Adding `count` lets callers pass -1 and `count` itself: of four edges, -1 is edge 3 and
        // 4 is edge 0.
        const Vec2 along = Normalized(outline[(edge + count + 1) % count] - outline[(edge + count) % count]);
        // The sign of the area makes the normal point outwards whichever way the outline runs.
        return Vec3{along.y, -along.x, 0} * turn;
    };
    const auto addCap = [&](float z, Vec3 normal) {
        const int first = Count(mesh_.vertices);
        for (const Vec2 point : capOutline) AddVertex({point.x, point.y, z}, normal, color);
        for (std::size_t i = 0; i < capTriangles.size(); i += 3)
            AddTriangle(first + capTriangles[i], first + capTriangles[i + 1], first + capTriangles[i + 2]);
        return first;
    };
    // The near vertex of an edge's end; the far one follows it.
    const auto addEdgeEnd = [&](int corner, int edge, int neighbour) {
        Vec3 normal = edgeNormal(edge);
        if (Dot(normal, edgeNormal(neighbour)) > kSmoothCornerCosine) {
            // The longer edge has its way, so that a wall stays flat up to its rounded corner.
            const auto weighted = [&](int e) {
                return edgeNormal(e) * Distance(outline[(e + count) % count], outline[(e + count + 1) % count]);
            };
            // An edge of 2 beside one of 0.1 counts twenty times as much.
            normal = weighted(edge) + weighted(neighbour);
        }
        const Vec2 point = outline[corner];
        // Walls keep the full outline but stop short of both ends, while the caps reach the ends
        // but are inset. From 0 to 1 with a bevel of 0.05, the walls span 0.05 to 0.95.
        const int near = AddVertex({point.x, point.y, from + bevel}, normal, color);
        AddVertex({point.x, point.y, to - bevel}, normal, color);
        return near;
    };

    Within(axes, [&] {
        const int nearCap = addCap(from, kBack), farCap = addCap(to, kForward);
        for (int edge = 0; edge < count; ++edge) {
            const int next = (edge + 1) % count;
            const int start = addEdgeEnd(edge, edge, edge - 1), end = addEdgeEnd(next, edge, edge + 1);
            AddQuad(start, end, end + 1, start + 1);
            if (bevel == 0) continue;
            // The bevel strips reuse the vertices of wall and cap, so the shading runs smoothly
            // from one normal to the other.
            AddQuad(start, end, nearCap + next, nearCap + edge);
            AddQuad(start + 1, end + 1, farCap + next, farCap + edge);
        }
    });
}

void Model::Face(const std::vector<Vec3>& corners, Vec3 facing, Color color) {
    const Vec3 normal = AreaNormal(corners);
    // Corners without any area, as at a cone's tip, add no vertices.
    if (normal == kZero) return;
    const int first = Count(mesh_.vertices);
    // The normal comes from the corners; `facing` only picks the side.
    for (const Vec3 corner : corners) AddVertex(corner, normal * Sign(Dot(normal, facing)), color);
    for (int i = 1; i + 1 < Count(corners); ++i) AddTriangle(first, first + i, first + i + 1);
}

void Model::Panel(Vec3 center, Vec3 facing, Vec2 size, Color color) {
    const Vec3 normal = Normalized(facing);
    // For a panel lying flat, forward stands in for up. Facing up, its height then runs along
    // positive z.
    const Vec3 across = Normalized(Cross(std::abs(normal.y) > 0.999f ? kForward : kUp, normal));
    const Vec3 right = across * size.x / 2, up = Cross(normal, across) * size.y / 2;
    Face({center - right - up, center + right - up, center + right + up, center - right + up}, normal, color);
}

} // namespace bw
