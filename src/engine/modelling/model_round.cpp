// The round solids.
#include "engine/modelling/model.h"

#include "engine/core/containers.h"

namespace bw {
namespace {

// Compared with the dot product of two unit normals: turns of less than about 53 degrees are
// shaded smooth.
constexpr float kSmoothCornerCosine = 0.6f;

/// With its z along the axis.
Affine FrameAlong(Vec3 origin, Vec3 axis) {
    // The up direction must not run along the axis, so within about 2.5 degrees of the vertical
    // another one is used.
    return Affine::Of(origin, Quat::Look(axis, std::abs(Normalized(axis).y) > 0.999f ? kForward : kUp));
}

Vec2 Spoke(int side, int sides) {
    // The half step turns flat sides towards the frame's axes: 4 sides have their spokes at 45,
    // 135, 225 and 315 degrees.
    const float angle = 360 * (float(side) + 0.5f) / float(sides);
    return {CosDeg(angle), SinDeg(angle)};
}

// Each ring is `sides` vertices in a row, both starting at the same spoke. The remainder joins the
// last side to the first.
void JoinRings(Model& model, int first, int second, int sides) {
    for (int side = 0; side < sides; ++side) {
        const int next = (side + 1) % sides;
        model.AddQuad(first + side, first + next, second + next, second + side);
    }
}

} // namespace

void Model::Lathe(Vec3 origin, Vec3 axis, const Profile& line, Color color, int sides) {
    // The outward normal of a piece of the line, as (radius, axis): a piece running straight along
    // the axis, (0, 1), gives (1, 0). Beyond either end it is zero, which makes the end points
    // count as sharp.
    const auto normalOf = [&](int segment) {
        if (segment < 0 || segment + 1 >= Count(line)) return Vec2{};
        const Vec2 along = Normalized(line[segment + 1] - line[segment]);
        return Vec2{along.y, -along.x};
    };
    const auto isSmooth = [&](int point) { return Dot(normalOf(point - 1), normalOf(point)) > kSmoothCornerCosine; };
    const auto addRing = [&](int point, int segment) {
        // At a smooth point both neighbours' normals are summed; `AddVertex` restores the length.
        const Vec2 normal = isSmooth(point) ? normalOf(point - 1) + normalOf(point) : normalOf(segment);
        const int first = Count(mesh_.vertices);
        for (int side = 0; side < sides; ++side) {
            const Vec2 spoke = Spoke(side, sides);
            AddVertex({spoke.x * line[point].x, spoke.y * line[point].x, line[point].y},
                      {spoke.x * normal.x, spoke.y * normal.x, normal.y}, color);
        }
        return first;
    };

    Within(FrameAlong(origin, axis), [&] {
        int ring = 0;
        for (int segment = 0; segment + 1 < Count(line); ++segment) {
            // A smooth corner reuses the ring that ended the last segment; a sharp one gets a
            // second ring in the same place with its own normal. A line of three points makes 3
            // rings if its middle is smooth, 4 if not. Point 0 is never smooth, so the initial 0
            // is not used.
            const int start = isSmooth(segment) ? ring : addRing(segment, segment);
            ring = addRing(segment + 1, segment);
            JoinRings(*this, start, ring, sides);
        }
    });
}

void Model::Cylinder(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    Cone(from, to, radius, radius, color, sides);
}

void Model::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    const float length = Distance(from, to);
    Lathe(from, to - from, {{fromRadius, 0}, {toRadius, length}}, color, sides);

    // The rim gets vertices of its own, so the edge stays sharp. At radius 0 all its points
    // coincide, and `Face` adds nothing.
    const auto close = [&](float radius, float z, Vec3 facing) {
        std::vector<Vec3> rim;
        for (int side = 0; side < sides; ++side) {
            const Vec2 point = Spoke(side, sides) * radius;
            rim.push_back({point.x, point.y, z});
        }
        Face(rim, facing, color);
    };
    // The same frame as `Lathe` sets up, so the caps meet its rings.
    Within(FrameAlong(from, to - from), [&] {
        close(fromRadius, 0, kBack);
        close(toRadius, length, kForward);
    });
}

void Model::Ellipsoid(Vec3 center, Vec3 radii, Color color, int sides) {
    Profile meridian = Arc({}, 1, -90, 90, std::max(sides / 2 + 1, 3));
    // Cosines of ±90 degrees may miss 0 slightly. Exact zeros close the poles and let
    // `AddTriangle` drop the collapsed halves there.
    meridian.front().x = meridian.back().x = 0;
    // A unit sphere, stretched to the radii by the frame.
    Within(Affine::Of(center, {}, radii), [&] { Lathe(kZero, kUp, meridian, color, sides); });
}

void Model::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    if (Count(path) < 2) return;
    Vec3 across = FrameAlong(kZero, path[1] - path[0]).x;
    for (int i = 0; i < Count(path); ++i) {
        // At either end one of the two differences is zero, and the ring faces along the only
        // segment. At a bend it faces halfway: between x and y, at 45 degrees.
        const Vec3 before = Normalized(path[i] - path[std::max(i - 1, 0)]);
        const Vec3 after = Normalized(path[std::min(i + 1, Count(path) - 1)] - path[i]);
        const Vec3 along = Normalized(before + after);
        // Carried from ring to ring, so that the tube does not twist.
        across = Normalized(ProjectOnPlane(across, along));
        const int ring = Count(mesh_.vertices);
        for (int side = 0; side < sides; ++side) {
            const Vec2 spoke = Spoke(side, sides);
            const Vec3 normal = across * spoke.x + Cross(along, across) * spoke.y;
            AddVertex(path[i] + normal * radius, normal, color);
        }
        // Nothing else adds vertices in this loop, so the previous ring starts exactly `sides`
        // earlier.
        if (i > 0) JoinRings(*this, ring - sides, ring, sides);
    }
}

void Model::Lattice(Vec3 from, Vec3 to, Vec2 section, int bays, float chordRadius, Color color) {
    constexpr float kBraceShare = 0.6f;
    const float length = Distance(from, to);
    const Profile corners = Rectangle(-section / 2, section / 2);
    // Corners wrap, so corner 3 has corner 0 as its neighbour. With length 6 and 3 bays, bay 2
    // lies at 4.
    const auto joint = [&](int corner, int bay) {
        return Vec3{corners[corner % 4].x, corners[corner % 4].y, length * float(bay) / float(bays)};
    };
    const auto brace = [&](Vec3 a, Vec3 b) { Tube({a, b}, chordRadius * kBraceShare, color, 3); };

    Within(FrameAlong(from, to - from), [&] {
        for (int corner = 0; corner < 4; ++corner) {
            Cylinder(joint(corner, 0), joint(corner, bays), chordRadius, color, 4);
            for (const int end : {0, bays}) brace(joint(corner, end), joint(corner + 1, end));
            // Every other bay swaps its corners, so each diagonal starts where the last one ended
            // and the side shows one zigzag.
            for (int bay = 0; bay < bays; ++bay) brace(joint(corner + bay % 2, bay), joint(corner + 1 - bay % 2, bay + 1));
        }
    });
}

} // namespace bw
