/*
 * Builds a crawler track in two pieces from one `TrackShape`: a belt mesh with its own texture
 * coordinates, which can seem to run, and a frame that goes into the caller's model. Both take the
 * hub positions and the belt's thickness from the same formulas, so the wheels meet the inside of
 * the belt.
 */
#include "content/models/machine/tracks.h"

#include "engine/core/containers.h"

namespace bw::models {
namespace {

using namespace palette;

constexpr float kBeltShare = 0.13f; ///< Its thickness, of the track's height.

/// As (z, y): up round the front, back along the top, and forwards again along the ground.
Profile BeltLine(TrackShape shape) {
    // A length of 2.6 and a height of 0.6 give a radius of 0.3 and hubs at z 1 and -1. The length
    // must exceed the height, or the hubs would swap sides.
    const float radius = shape.height / 2, hub = shape.length / 2 - radius;
    Profile line = Arc({hub, radius}, radius, -90, 90, 7);
    // Lifts the middle of the upper run by 4% of the height. The lower run needs no point, as the
    // outline closes along the ground.
    line.push_back({0, shape.height * 1.04f});
    for (const Vec2 point : Arc({-hub, radius}, radius, 90, 270, 7)) line.push_back(point);
    return line;
}

void AddRoller(Model& m, Vec2 center, float radius, float width, Color color, int sides) {
    const Vec3 hub{0, center.y, center.x}, half = kRight * width / 2;
    m.Cylinder(hub - half, hub + half, radius, color, sides);
    m.Cylinder(hub - half * 1.25f, hub + half * 1.25f, radius * 0.45f, kSteel.Shaded(0.8f), 6);
}

} // namespace

MeshPtr TrackBelt(TrackShape shape) {
    return Cached(MeshKey("track belt", shape.length, shape.height, shape.width), [&](Model& m) {
        const Profile outer = BeltLine(shape), inner = Inset(outer, shape.height * kBeltShare);
        const float half = shape.width / 2;
        std::vector<Vec2> uvs;
        float along = 0;
        // The first ring is built again at the end, so `along` runs on to the full length there
        // and does not fall back to 0 within the last stretch.
        for (int i = 0; i <= Count(outer); ++i) {
            const Vec2 out = outer[i % Count(outer)], in = inner[i % Count(outer)];
            if (i > 0) along += Distance(outer[i - 1], out);
            const Vec3 outwards = Normalized(Vec3{0, out.y - in.y, out.x - in.x});
            const Vec3 corners[]{{-half, out.y, out.x}, {half, out.y, out.x}, {half, in.y, in.x}, {-half, in.y, in.x}};
            const Vec3 normals[]{outwards, kRight, -outwards, kLeft};
            for (int face = 0; face < 4; ++face) {
                const int start = m.AddVertex(corners[face], normals[face], kCharcoal);
                m.AddVertex(corners[(face + 1) % 4], normals[face], kCharcoal);
                uvs.insert(uvs.end(), {{0, along}, {1, along}});
                // A ring has 8 vertices, two for each of four faces with normals of their own, so
                // `start - 8` is the same corner one ring earlier.
                if (i > 0) m.AddQuad(start - 8, start - 7, start + 1, start);
            }
        }
        // Ignores the position and hands the coordinates out in the order of the vertices, so each
        // `AddVertex` above needs exactly one entry in `uvs`.
        m.MapUvs([next = uvs.begin()](Vec3 /*position*/) mutable { return *next++; });
    });
}

MaterialPtr TrackMaterial() { return Material::Make({"track"}); }

void AddTrackFrame(Model& m, TrackShape shape, Color color) {
    const float middle = shape.height / 2, hub = shape.length / 2 - middle;
    const float belt = shape.height * kBeltShare, roller = shape.height * 0.13f;
    for (const float end : {-hub, hub}) AddRoller(m, {end, middle}, middle - belt, shape.width * 0.62f, kDarkSteel, 12);

    const float reach = hub - middle * 0.55f;
    m.ExtrudeX({{-reach, middle * 0.62f}, {reach, middle * 0.62f}, {reach, middle * 1.15f}, {reach * 0.8f, middle * 1.35f},
                {-reach * 0.8f, middle * 1.35f}, {-reach, middle * 1.15f}},
               -shape.width * 0.42f, shape.width * 0.42f, color);
    // About one roller for each 4.5 radii, but at least 3. The default shape has a reach of 0.835
    // and a roller radius of 0.078, which gives 5.
    const int rollers = std::max(RoundToInt(reach * 2 / (roller * 4.5f)), 3);
    for (int i = 0; i < rollers; ++i) {
        const float z = Lerp(-reach, reach, (float(i) + 0.5f) / float(rollers));
        AddRoller(m, {z, belt + roller}, roller, shape.width * 0.68f, kDarkSteel, 7);
    }
    // Carries the upper run. At a height of 0.6 its top is at 0.545, just under the raised middle
    // of the belt.
    AddRoller(m, {0, shape.height - belt - roller * 0.4f}, roller * 0.7f, shape.width * 0.55f, kDarkSteel, 7);
}

} // namespace bw::models
