/*
 * Builds small machine fittings out of boxes, tubes and lathed shapes and adds them to the
 * caller's model. Parts that lie on a face are drawn in a local frame from `OnSurface`, whose z
 * points out of that face, so their code can ignore which way they will look. The lit lens and the
 * two halves of a ram are cached meshes of their own instead, which a scene can show and move
 * apart from the body. The fixed `AddRam` sets the same two halves into one model.
 */
#include "content/models/machine/fittings.h"

namespace bw::models {
namespace {

using namespace palette;

constexpr float kLampDepth = 0.05f;
constexpr float kProud = 0.008f; ///< How far paint stands off its surface.

/// With its z the way it faces.
Affine OnSurface(Vec3 at, Vec3 facing) {
    // Up cannot steer the roll when the facing is itself nearly vertical, so forward takes its
    // place there.
    return Affine::Of(at, Quat::Look(facing, std::abs(Normalized(facing).y) > 0.99f ? kForward : kUp));
}

/// The part of a convex outline in which `side * x` is at most `limit`.
std::vector<Vec3> Trimmed(const std::vector<Vec3>& outline, float side, float limit) {
    std::vector<Vec3> kept;
    // Walks the edges in order, wrapping from the last corner to the first. A corner within the
    // limit stays, and an edge that crosses it gives one new corner there. Only such an edge
    // reaches `InverseLerp`, so `a.x` and `b.x` differ. As `side` is 1 or -1, the line itself lies
    // at x = `side * limit`.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (side * a.x <= limit) kept.push_back(a);
        if ((side * a.x <= limit) != (side * b.x <= limit)) kept.push_back(Lerp(a, b, InverseLerp(a.x, b.x, side * limit)));
    }
    return kept;
}

// The eye lies across the ram, along x, and is as wide as it is thick, centred on the origin about
// which the half turns.
void AddEye(Model& m, float radius, Color color) { m.Cylinder({-radius, 0, 0}, {radius, 0, 0}, radius, color, 8); }

} // namespace

void AddLamp(Model& m, Vec3 at, Vec3 facing, Vec2 size, Color lens) {
    m.Within(OnSurface(at, facing), [&] {
        m.Box(kZero, {size.x + 0.04f, size.y + 0.04f, kLampDepth}, kCharcoal, Model::kSharp);
        // The housing's front is at z 0.025 and the lens ends at 0.0375, so it stands out of its
        // frame.
        m.Box({0, 0, kLampDepth / 2}, {size.x, size.y, kLampDepth / 2}, Glossy(lens), Model::kSharp);
    });
}

MeshPtr LampGlow(Vec2 size, Color lens) {
    return Cached(MeshKey("lamp glow", size, lens), [&](Model& m) {
        // Reaches z 0.055, past the unlit lens at 0.0375, and is 0.01 m wider on each side, so it
        // hides that lens but leaves a rim of the housing. Change its depth together with
        // `AddLamp`.
        m.Box({0, 0, kLampDepth * 0.6f}, {size.x + 0.02f, size.y + 0.02f, kLampDepth}, Glowing(Lerp(lens.Shaded(1.3f), kWhite, 0.2f)));
    });
}

void AddTailLamps(Model& m, Vec3 at) {
    // The offsets make the two housings, each 0.04 m wider than its lens, meet at x 0.05 and
    // centre the pair on `at`.
    AddLamp(m, at + Vec3{-0.07f, 0, 0}, kBack, {0.2f, 0.12f}, kTailLamp.Shaded(0.85f));
    AddLamp(m, at + Vec3{0.12f, 0, 0}, kBack, {0.1f, 0.12f}, kAmber);
}

void AddBeacon(Model& m, Vec3 at) {
    m.Cylinder(at, at + kUp * 0.05f, 0.09f, kCharcoal, 8);
    // The profile gives radius and height above `at`. It starts on top of the 0.05 m base and
    // closes at radius 0.
    m.Lathe(at, kUp, {{0.075f, 0.05f}, {0.07f, 0.16f}, {0.045f, 0.2f}, {0, 0.21f}}, Glowing(kAmber), 8);
}

void AddMirror(Model& m, Vec3 at, float height) {
    m.At(at, [&] {
        m.Tube({{0, height * 0.6f, 0}, {0.2f, height * 0.6f, 0.04f}, {0.2f, -height * 0.6f, 0.04f}, {0, -height * 0.6f, 0}},
               0.014f, kCharcoal, 4);
        m.Box({0.22f, 0, 0.02f}, {0.16f, height, 0.07f}, kCharcoal, 0.02f);
        m.Panel({0.22f, 0, -0.018f}, kBack, {0.12f, height - 0.05f}, Glossy(kGlass));
    });
}

void AddSteps(Model& m, Vec3 top, int count, float width) {
    constexpr float kRise = 0.28f, kTread = 0.18f;
    const float drop = kRise * float(count);
    m.At(top, [&] {
        for (const float side : {-1.0f, 1.0f}) m.Box({0, -drop / 2, side * width / 2}, {kTread * 0.6f, drop, 0.03f}, kCharcoal);
        // The first tread hangs one rise below `top` and the last is level with the foot of the
        // stringers: two steps lie at -0.28 and -0.56.
        m.Row(count, kDown * kRise, [&] { m.Box({0.02f, -kRise, 0}, {kTread, 0.035f, width}, kSteel); });
    });
}

void AddHandrail(Model& m, const std::vector<Vec3>& feet, float height, Color color) {
    constexpr float kRadius = 0.02f;
    std::vector<Vec3> rail;
    for (const Vec3 foot : feet) {
        rail.push_back(foot + kUp * height);
        m.Tube({foot, rail.back()}, kRadius, color, 4);
    }
    // The rail runs through the post tops in the order of `feet`, so the points must follow the
    // path of the rail.
    m.Tube(rail, kRadius, color, 5);
}

void AddExhaust(Model& m, Vec3 at, float height, float radius) {
    m.At(at, [&] {
        m.Cylinder(kUp * height * 0.1f, kUp * height * 0.62f, radius * 1.6f, Glossy(kSteel), 8);
        const Vec3 mouth{0, height, -radius * 2};
        m.Tube({kZero, kUp * (height - radius * 2), mouth}, radius, Glossy(kDarkSteel), 8);
        // A dark ball set back into the slanted end of the pipe, but large enough to bulge from
        // it, passes for the opening.
        m.Sphere(mouth + Vec3{0, -radius, radius} * 0.4f, radius * 0.9f, kRubber, 6);
    });
}

void AddGrille(Model& m, Vec3 at, Vec3 facing, Vec2 size, int slats, Color color) {
    // `slats` must be above zero, as it divides the height. Each slat fills 0.4 of its pitch, and
    // the first sits half a pitch above the lower edge.
    const float pitch = size.y / float(slats);
    m.Within(OnSurface(at, facing), [&] {
        m.Box(kZero, {size.x, size.y, 0.03f}, kRubber, Model::kSharp);
        m.Row(slats, kUp * pitch, [&] {
            m.Box({0, (pitch - size.y) / 2, 0.015f}, {size.x - 0.05f, pitch * 0.4f, 0.03f}, color, Model::kSharp);
        });
    });
}

void AddHazardStripes(Model& m, Vec3 at, Vec3 facing, Vec2 size, Color light, Color dark) {
    const Vec2 half = size / 2;
    const float width = Clamp(std::min(size.x, size.y) * 0.8f, 0.08f, 0.2f);
    m.Within(OnSurface(at, facing), [&] {
        bool isLight = true;
        // Each stripe leans by the full height, which makes 45 degrees. The first therefore starts
        // `size.y` left of the panel, so that its top still covers the upper left corner.
        for (float x = -half.x - size.y; x < half.x; x += width, isLight = !isLight) {
            const std::vector<Vec3> stripe{{x, -half.y, kProud}, {x + width, -half.y, kProud},
                                           {x + width + size.y, half.y, kProud}, {x + size.y, half.y, kProud}};
            // Stripes overhang both ends, so each is cut at the right edge and then at the left.
            // Each one overlaps the panel, so something is left of it.
            m.Face(Trimmed(Trimmed(stripe, 1, half.x), -1, half.x), kForward, isLight ? light : dark);
        }
    });
}

void AddPin(Model& m, Vec3 center, float length, float radius) {
    m.At(center, [&] {
        m.Cylinder(kLeft * length / 2, kRight * length / 2, radius, kDarkSteel, 8);
        // The thinner bright pin is 0.02 m longer at each end, so it shows beyond the thick one.
        m.Cylinder(kLeft * (length / 2 + 0.02f), kRight * (length / 2 + 0.02f), radius * 0.55f, Glossy(kChrome), 6);
    });
}

void AddTank(Model& m, Vec3 center, float length, float radius, Color color) {
    const float half = length / 2, dome = radius * 0.25f;
    // Pairs of radius and z along the axis. Both ends start at radius 0, which closes the drum,
    // and a quarter of the radius is bevelled off at the rims.
    m.Lathe(center, kForward, {{0, -half}, {radius - dome, -half}, {radius, dome - half}, {radius, half - dome}, {radius - dome, half}, {0, half}}, color, 10);
    for (const float z : {-half * 0.55f, half * 0.55f})
        m.Lathe(center, kForward, {{radius + kProud, z - 0.03f}, {radius + kProud, z + 0.03f}}, kCharcoal, 10);
}

void AddBadge(Model& m, Vec3 at, Vec3 facing, float size, Color color) {
    // Scales only across the face, so the badge keeps its distance from the surface at any size.
    // The points below are in units of `size`: 1 high and 1.2 wide.
    m.Within(OnSurface(at, facing) * Affine::Of(kForward * kProud, {}, {size, size, 1}), [&] {
        m.Mirrored([&] { m.Face({{0, 0.5f, 0}, {0.6f, 0, 0}, {0.6f, -0.24f, 0}, {0, 0.26f, 0}}, kForward, color); });
        m.Face({{0, 0.1f, 0}, {0.32f, -0.17f, 0}, {0.32f, -0.5f, 0}, {-0.32f, -0.5f, 0}, {-0.32f, -0.17f, 0}}, kForward, color);
    });
}

MeshPtr RamBarrel(float length, float radius, Color color) {
    // The key holds each value that shapes the mesh. A new parameter has to join it, or different
    // barrels would share one mesh.
    return Cached(MeshKey("ram barrel", length, radius, color), [&](Model& m) {
        AddEye(m, radius, kDarkSteel);
        m.Cylinder(kForward * radius * 0.6f, kForward * length, radius, Glossy(color), 8);
        m.Cylinder(kForward * (length - radius), kForward * (length + 0.01f), radius * 1.18f, kDarkSteel, 8);
    });
}

MeshPtr RamRod(float length, float barrelRadius) {
    return Cached(MeshKey("ram rod", length, barrelRadius), [&](Model& m) {
        AddEye(m, barrelRadius * 0.85f, kDarkSteel);
        m.Cylinder(kZero, kForward * length, barrelRadius * 0.55f, Glossy(kChrome), 8);
    });
}

void AddRam(Model& m, Vec3 from, Vec3 to, float radius, Color color) {
    const float length = Distance(from, to);
    // The shares add up to more than 1, so the rod's end is hidden in the barrel. Over 2 m the
    // barrel is 1.2 m and the rod 1 m, an overlap of 0.2 m.
    m.Add(*RamBarrel(length * 0.6f, radius, color), OnSurface(from, to - from));
    m.Add(*RamRod(length * 0.5f, radius), OnSurface(to, from - to));
}

} // namespace bw::models
