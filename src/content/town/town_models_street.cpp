/*
 * Builds the town's street furniture, planting and horizon as meshes from simple shapes, each
 * standing on its own origin with y up. Every function hands Cached a key and a builder, and an
 * argument that changes the shape goes into the key, or two variants would share one mesh. The
 * traffic light is split in two: a post with dim lenses, and separate lit lamps that fit over
 * them.
 */
#include "content/models/palette.h"
#include "content/town/town_models.h"
#include "engine/modelling/model.h"

namespace bw::town::models {
namespace {

using namespace palette;

// Shared by the post's lenses and the lit lamps so that they line up: lamps 0, 1 and 2 sit at
// 3.35, 3.01 and 2.67 m, within the housing's 2.45 to 3.55.
float LampHeight(int lamp) { return 3.35f - 0.34f * float(lamp); }

} // namespace

MeshPtr BroadleafTree(float height) {
    return Cached(MeshKey("town broadleaf", height), [&](Model& m) {
        m.Cylinder(kZero, kUp * height * 0.45f, height * 0.045f, kDarkWood, 6);
        m.Ellipsoid(kUp * height * 0.62f, {height * 0.32f, height * 0.34f, height * 0.32f}, Repaintable(kLeaves), 7);
        m.Ellipsoid({height * 0.12f, height * 0.78f, -height * 0.06f}, kOne * (height * 0.2f), Repaintable(kLeaves), 6);
        m.Facet();
    });
}

MeshPtr Conifer(float height) {
    return Cached(MeshKey("town conifer", height), [&](Model& m) {
        m.Cylinder(kZero, kUp * height * 0.25f, height * 0.04f, kDarkWood, 5);
        m.Cone(kUp * height * 0.15f, kUp * height * 0.7f, height * 0.26f, height * 0.1f, Repaintable(kNeedles), 7);
        // Starts below the lower cone's top and wider than that cone is there, so the tiers
        // overlap as a skirt: at 10 m tall, one ends at 7 m and the other begins at 5.
        m.Cone(kUp * height * 0.5f, kUp * height, height * 0.19f, 0, Repaintable(kNeedles), 7);
        m.Facet();
    });
}

MeshPtr Bush() {
    return Cached("town bush", [](Model& m) {
        m.Ellipsoid({0, 0.5f, 0}, {1, 0.7f, 0.9f}, Repaintable(kLeaves), 6);
        m.Facet();
    });
}

MeshPtr StreetLamp() {
    return Cached("town street lamp", [](Model& m) {
        m.Cylinder(kZero, kUp * 0.5f, 0.14f, kCharcoal, 6);
        m.Cylinder(kZero, kUp * 6, 0.07f, kDarkSteel, 6);
        m.Beam({0, 5.9f, 0}, {0, 6.1f, 1.3f}, {0.08f, 0.08f}, kDarkSteel);
        m.Box({0, 6.05f, 1.45f}, {0.35f, 0.14f, 0.7f}, kCharcoal);
        // A centimetre under the head, whose underside is at 5.98, so the two faces don't
        // coincide.
        m.Panel({0, 5.97f, 1.45f}, kDown, {0.28f, 0.6f}, Glowing(kHeadlamp));
    });
}

MeshPtr RoadSign(bool warning) {
    return Cached(MeshKey("town road sign", warning), [&](Model& m) {
        m.Cylinder(kZero, kUp * 2.6f, 0.04f, kSteel, 6);
        if (warning) {
            m.Face({{-0.45f, 2.1f, 0.05f}, {0.45f, 2.1f, 0.05f}, {0, 2.85f, 0.05f}}, kForward, kRed);
            m.Face({{-0.33f, 2.17f, 0.06f}, {0.33f, 2.17f, 0.06f}, {0, 2.73f, 0.06f}}, kForward, kOffWhite);
            m.Face({{-0.45f, 2.1f, 0.04f}, {0.45f, 2.1f, 0.04f}, {0, 2.85f, 0.04f}}, kBack, kSteel);
        } else {
            m.Box({0, 2.4f, 0.05f}, {0.7f, 0.7f, 0.04f}, kBlue, Model::kSharp);
            m.Panel({0, 2.4f, 0.075f}, kForward, {0.16f, 0.5f}, kOffWhite);
        }
    });
}

MeshPtr TrafficLightPost() {
    return Cached("town traffic light", [](Model& m) {
        m.Cylinder(kZero, kUp * 3.4f, 0.08f, kCharcoal, 6);
        m.Box({0, 3.0f, 0.1f}, {0.4f, 1.1f, 0.3f}, kCharcoal);
        const Color lenses[] = {kTailLamp.Shaded(0.45f), kAmber.Shaded(0.4f), kGreen.Shaded(0.5f)};
        for (int i = 0; i < 3; ++i) m.Panel({0, LampHeight(i), 0.26f}, kForward, {0.24f, 0.24f}, Glossy(lenses[i]));
    });
}

// Takes lamp 0 to 2, which indexes the colours unchecked. Placed at the post's own pose, it lies 1
// cm in front of the dim lens.
MeshPtr TrafficLamp(int lamp) {
    return Cached(MeshKey("town traffic lamp", lamp), [&](Model& m) {
        const Color lit[] = {kTailLamp, kAmber, Color::Hex(0x4fe07a)};
        m.Panel({0, LampHeight(lamp), 0.27f}, kForward, {0.24f, 0.24f}, Glowing(lit[lamp]));
    });
}

MeshPtr Fence(bool metal) {
    return Cached(MeshKey("town fence", metal), [&](Model& m) {
        const Color post = metal ? kDarkSteel : kWood, rail = metal ? kSteel : kTimber;
        const float height = metal ? 1.8f : 1.1f;
        // Only the near end gets a post; the next section in a run supplies the other.
        m.Box({0.05f, height / 2, 0}, {0.1f, height, 0.1f}, post, Model::kSharp);
        for (const float at : {height * 0.35f, height * 0.85f})
            m.Box({kFenceSection / 2, at, 0}, {kFenceSection, 0.1f, 0.05f}, rail, Model::kSharp);
        if (!metal) return;
        for (const Vec3 side : {kForward, kBack})
            m.Panel({kFenceSection / 2, height * 0.6f, 0}, side, {kFenceSection, height * 0.75f}, Glass(kSteel, 0.35f));
    });
}

MeshPtr RollingHills(float radius) {
    return Cached(MeshKey("town rolling hills", radius), [&](Model& m) {
        // Only widths follow the radius: at 700 the rings halve, but the crest stays 70 high
        // before the swell.
        const float scale = radius / 1400;
        m.Lathe(kZero, kUp, {{380 * scale, 0}, {520 * scale, 34}, {700 * scale, 70}, {900 * scale, 48}, {radius, 0}},
                kMeadow.Shaded(0.92f), 64);
        m.Deform([](Vec3 p) {
            const float turn = std::atan2(p.x, p.z);
            // Stays between 0.1 and 1, so hills never sink below the base. Whole waves per turn
            // make the ring meet where atan2 jumps.
            const float swell = 0.55f + 0.3f * std::sin(turn * 3 + 1) + 0.15f * std::sin(turn * 11);
            return p.WithY(p.y * swell);
        });
    });
}

} // namespace bw::town::models
