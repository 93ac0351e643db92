/*
 * Models wheels, mudguards and axle beams with x across the vehicle. `Wheel` builds half a tyre
 * and rim, mirrors it, adds the tread as separate lugs and links the result to a simpler mesh for
 * distant views. Both meshes are cached under their dimensions and colour, while mudguards and
 * axles go straight into the caller's model.
 */
#include "content/models/machine/wheels.h"

#include "engine/render/lod_group.h"

namespace bw::models {
namespace {

using namespace palette;

// Also the number of lugs in each half of the tread, so there is one to each flat of the tyre; the
// stagger in `Wheel` follows from it.
constexpr int kSides = 14;

/// The right half of each.
void AddCarcass(Model& m, float radius, float rimRadius, float half) {
    m.Lathe(kZero, kRight, {{radius, 0}, {radius, half * 0.7f}, {radius * 0.9f, half}, {rimRadius, half * 0.92f}}, kRubber, kSides);
}

void AddRim(Model& m, float radius, float half, Color color) {
    // The disc lies 9 cm behind the face, or half way in on a narrow wheel: a half width of 0.19
    // gives 0.10, and 0.14 gives 0.07.
    const float dish = half - std::min(half * 0.5f, 0.09f);
    m.Lathe(kZero, kRight, {{radius, half * 0.92f}, {radius * 0.88f, half * 0.92f}}, Glossy(color), kSides);
    m.Lathe(kZero, kRight, {{radius * 0.88f, half * 0.92f}, {radius * 0.78f, dish}}, Glossy(color.Shaded(0.7f)), kSides);
    m.Lathe(kZero, kRight, {{radius * 0.78f, dish}, {0, dish}}, Glossy(color), kSides);
    m.Lathe(kZero, kRight, {{radius * 0.33f, dish}, {radius * 0.26f, half}, {0, half}}, kDarkSteel, 6);
    m.Ring(6, kRight, [&] { m.Panel({dish + 0.004f, radius * 0.55f, 0}, kRight, Vec2{1, 1} * radius * 0.17f, kCharcoal); });
}

/// A block that wraps over the shoulder, with only the faces that show.
void AddLug(Model& m, float radius, float depth, float half, float length, float sweep) {
    const Color color = kRubber.Shaded(1.35f);
    // The inner edge starts below the carcass, so no gap shows under the block. `sweep` shifts the
    // outer points only, which slants the block into one arm of a chevron.
    const auto section = [&](float z) {
        return std::vector<Vec3>{{half * 0.1f, radius - depth * 1.3f, z}, {half * 0.1f, radius, z},
                                 {half * 0.86f, radius - depth * 0.1f, z + sweep}, {half * 1.01f, (radius - depth) * 0.9f, z + sweep}};
    };
    const std::vector<Vec3> rear = section(-length / 2), front = section(length / 2);
    m.Face(rear, kBack, kRubber);
    m.Face(front, kForward, kRubber);
    m.Face({rear[1], rear[2], front[2], front[1]}, kUp, color);
    m.Face({rear[2], rear[3], front[3], front[2]}, kRight, color);
}

} // namespace

/// Where the coarse level shows, a wheel is a few pixels across and its shadow a few texels: a tyre and a disc of
/// eight sides, without its tread, about a fifth of its triangles.
MeshPtr CoarseWheel(float radius, float width, float rimRadius, Color rim) {
    return Cached(MeshKey("coarse wheel", radius, width, rimRadius, rim), [&](Model& m) {
        constexpr int kCoarseSides = 8;
        const float half = width / 2;
        m.Mirrored([&] {
            m.Lathe(kZero, kRight, {{radius, 0}, {radius, half}, {rimRadius, half}}, kRubber, kCoarseSides);
            m.Lathe(kZero, kRight, {{rimRadius, half * 0.92f}, {0, half * 0.92f}}, rim, kCoarseSides);
        });
    });
}

MeshPtr Wheel(float radius, float width, Tread tread, Color rim) {
    const float rimShare = tread == Tread::OffRoad ? 0.5f : tread == Tread::Car ? 0.66f : 0.6f;
    MeshPtr wheel = Cached(MeshKey("wheel", radius, width, tread, rim), [&](Model& m) {
        const bool offRoad = tread == Tread::OffRoad, car = tread == Tread::Car;
        const float half = width / 2, depth = car ? 0 : radius * (offRoad ? 0.09f : 0.035f);
        const float rimRadius = radius * rimShare;
        m.Mirrored([&] {
            // Shrunk by the tread's depth so that the lugs end at `radius`: a road wheel of 0.5
            // has a carcass of 0.4825.
            AddCarcass(m, radius - depth, rimRadius, half);
            AddRim(m, rimRadius, half, rim);
        });
        // Leaves the build function only, so a car's wheel still gets its coarse twin below.
        if (car) return;
        const auto addLugs = [&] {
            m.Ring(kSides, kRight, [&] { AddLug(m, radius, depth, half, radius * (offRoad ? 0.2f : 0.32f), offRoad ? radius * 0.12f : 0); });
        };
        addLugs();
        // The other half is staggered.
        m.Within(Affine::Of(kZero, Quat::Euler(180.0f / kSides, 0, 0), {-1, 1, 1}), addLugs);
    });
    SetCoarseTwin(*wheel, CoarseWheel(radius, width, radius * rimShare, rim));
    return wheel;
}

void AddMudguard(Model& m, Vec3 rearHub, Vec3 frontHub, float wheelRadius, float width, Color color) {
    constexpr float kClearance = 0.1f, kThickness = 0.04f;
    const auto arch = [&](float radius) {
        // Points are (z, y), with angles from ahead over the top to the rear. The gap from 80 to
        // 100 degrees becomes a straight run, long over a row of wheels and short over one.
        Profile line = Arc({frontHub.z, frontHub.y}, radius, 15, 80, 2);
        for (const Vec2 point : Arc({rearHub.z, rearHub.y}, radius, 100, 175, 2)) line.push_back(point);
        return line;
    };
    Profile outline = arch(wheelRadius + kClearance + kThickness);
    const Profile inner = arch(wheelRadius + kClearance);
    // Reversed, so that the outline returns along the underside without crossing itself.
    outline.insert(outline.end(), inner.rbegin(), inner.rend());
    m.ExtrudeX(outline, rearHub.x - width / 2, rearHub.x + width / 2, color, Model::kSharp);
    const Vec2 tail = inner.back();
    m.Box({rearHub.x, tail.y - wheelRadius * 0.28f, tail.x - 0.02f}, {width * 0.92f, wheelRadius * 0.6f, 0.02f}, kRubber);
}

void AddAxle(Model& m, Vec3 rightHub, float radius) {
    m.Cylinder(rightHub.WithX(-rightHub.x), rightHub, radius, kCharcoal, 6);
    m.Sphere(rightHub.WithX(0), radius * 2.3f, kCharcoal, 6);
}

} // namespace bw::models
