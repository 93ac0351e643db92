/*
 * Builds the boom's parts from the outer section down to the hook block, each modelled about its
 * own joint. `AddBoom` nests them there, so that luffing, telescoping and hoisting need no more
 * than a turn, a slide or a scale. Head, rope and hook block share `kSheaveRadius`, which keeps
 * the rope on the sheaves' front edge and the block beneath it.
 */
#include "content/models/crane/dimensions.h"
#include "content/models/crane/parts.h"
#include "content/models/machine/fittings.h"

namespace bw::models::crane {
namespace {

using namespace palette;

constexpr Color kPaint = Glossy(kYellow);
constexpr float kSheaveRadius = 0.28f;

/// A boom section's box, tapered a little towards its head, from z = 0 forwards; the top edge is rounded off.
void AddSection(Model& m, Vec2 section, float length, Color color) {
    const float w = section.x / 2, h = section.y / 2, head = 0.9f;
    // Both rings list their six corners in the same order, so that matching corners join up. At
    // the head the outer section is still 0.78 * 0.9 = 0.702 wide, which leaves room for the inner
    // one's 0.62.
    const auto ring = [&](float z, float scale) {
        return std::vector<Vec3>{{-w * scale, -h * scale, z},       {w * scale, -h * scale, z},
                                 {w * scale, h * scale * 0.7f, z},  {w * scale * 0.6f, h * scale, z},
                                 {-w * scale * 0.6f, h * scale, z}, {-w * scale, h * scale * 0.7f, z}};
    };
    m.Loft(ring(0, 1), ring(length, head), color);
}

} // namespace

MeshPtr BaseSection() {
    return Cached("mobile crane base section", [](Model& m) {
        AddSection(m, kBaseSection, kBaseLength, kPaint);
        m.Box({0, -kBaseSection.y / 2 + 0.02f, 0.2f}, {kBaseSection.x + 0.1f, 0.5f, 0.8f}, kPaint, 0.03f);
        // The luffing ram's lug, and a stripe along each side that reads as the maker's.
        m.Box({0, kLuffRamRodEye.y + 0.05f, kLuffRamRodEye.z}, {0.3f, 0.35f, 0.5f}, kCharcoal);
        m.Mirrored([&] {
            m.Panel({kBaseSection.x / 2 + 0.004f, 0, kBaseLength * 0.55f}, kRight, {kBaseLength * 0.6f, 0.14f},
                    kCharcoal);
            // The box has tapered by here, so the offset is half the width times the head's 0.9:
            // 0.355, just outside the 0.354 of the side where the stripes begin.
            AddHazardStripes(m, {kBaseSection.x * 0.45f + 0.004f, 0, kBaseLength - 0.45f}, kRight, {0.6f, 0.5f});
        });
        AddPin(m, {0, 0, 0}, kBaseSection.x + 0.2f, 0.1f);
    });
}

MeshPtr InnerSection() {
    return Cached("mobile crane inner section", [](Model& m) {
        AddSection(m, kInnerSection, kInnerLength, Glossy(kOffWhite));
        // With the telescope drawn in, this collar spans 9.4 to 9.7 along the boom, clear of the
        // outer section's end at 9.2.
        m.Box({0, 0, kInnerLength - 0.05f}, {kInnerSection.x + 0.04f, kInnerSection.y, 0.3f}, kPaint);
    });
}

MeshPtr BoomHead() {
    return Cached("mobile crane boom head", [](Model& m) {
        m.Mirrored([&] { m.Box({0.2f, 0, 0}, {0.06f, kSheaveRadius * 2 + 0.1f, 0.75f}, kPaint); });
        for (const float x : {-0.08f, 0.08f})
            m.Cylinder({x - 0.05f, 0, 0}, {x + 0.05f, 0, 0}, kSheaveRadius, kDarkSteel, 10);
        AddPin(m, {0, 0, 0}, 0.5f, 0.05f);
        AddLamp(m, {0, kSheaveRadius + 0.08f, 0.2f}, kUp, {0.12f, 0.05f}, kTailLamp);
    });
}

MeshPtr Rope() {
    return Cached("mobile crane rope", [](Model& m) {
        // One fall for each sheave, a metre long from y = 0, so that the y scale is the rope's
        // length in metres and leaves its thickness alone.
        for (const float x : {-0.08f, 0.08f})
            m.Cylinder({x, 0, kSheaveRadius}, {x, -1, kSheaveRadius}, 0.016f, kCharcoal, 5);
    });
}

MeshPtr HookBlock() {
    return Cached("mobile crane hook block", [](Model& m) {
        // The top is at y = 0, where the rope ends: a rope scaled to 0.9 needs the hook at y =
        // -0.9.
        m.Block({-0.24f, -0.55f, kSheaveRadius - 0.2f}, {0.24f, 0, kSheaveRadius + 0.2f}, kPaint, 0.04f);
        AddHazardStripes(m, {0.245f, -0.3f, kSheaveRadius}, kRight, {0.36f, 0.4f});
        AddHazardStripes(m, {-0.245f, -0.3f, kSheaveRadius}, kLeft, {0.36f, 0.4f});
        m.Cylinder({0, -0.55f, kSheaveRadius}, {0, -0.7f, kSheaveRadius}, 0.06f, kDarkSteel, 8);
        // The hook: a thick bent tube with a latch.
        const Vec3 c{0, -0.95f, kSheaveRadius};
        m.Tube({c + Vec3{0, 0.25f, 0}, c + Vec3{0, 0.05f, 0}, c + Vec3{0, -0.1f, 0.1f}, c + Vec3{0, -0.16f, 0.22f},
                c + Vec3{0, -0.06f, 0.3f}, c + Vec3{0, 0.06f, 0.26f}},
               0.045f, kDarkSteel, 6);
        m.Beam(c + Vec3{0, 0.15f, 0.02f}, c + Vec3{0, 0.06f, 0.26f}, {0.02f, 0.015f}, kYellow);
    });
}

} // namespace bw::models::crane
