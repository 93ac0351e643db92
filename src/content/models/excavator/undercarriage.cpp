/*
 * Models the excavator's base in the machine's own space, and the blade around its pivot so that
 * it can turn apart from the base. Both take their joints from dimensions.h, as the code that
 * places parts and rams does, so a joint moved there moves in the meshes too.
 */
#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/parts.h"
#include "content/models/machine/fittings.h"

namespace bw::models::excavator {
namespace {

using namespace palette;

// Top of the middle frame's box: 0.33 + 0.22 / 2.
constexpr float kFrameTop = 0.44f;

void AddMiddleFrame(Model& m) {
    const float half = kTrackGauge / 2;
    m.Box({0, 0.33f, 0}, {0.78f, 0.22f, 1.16f}, kCharcoal, 0.04f);
    // Two cross members carry the track frames, and are seen between the tracks from the side.
    for (const float z : {-0.5f, 0.5f}) m.Beam({-half, 0.34f, z}, {half, 0.34f, z}, {0.24f, 0.2f}, kCharcoal, 0.03f);
    // The turntable's two rings meet at y = 0.52, and the upper one ends at the slew pivot, where
    // the revolving part has its origin.
    m.Cylinder({0, kFrameTop, 0}, {0, kSlewPivot.y - 0.04f, 0}, 0.5f, kDarkSteel, 16);
    m.Cylinder({0, kSlewPivot.y - 0.04f, 0}, kSlewPivot, 0.46f, kSteel, 16);
    // The lugs of the blade's arms and of its ram.
    m.Mirrored([&] { m.Box({0.42f, kBladePivot.y, 0.62f}, {0.07f, 0.18f, 0.16f}, kCharcoal); });
    m.Box({0, kBladeRamEye.y - 0.02f, kBladeRamEye.z}, {0.16f, 0.14f, 0.12f}, kCharcoal);
}

} // namespace

MeshPtr Undercarriage() {
    return Cached("compact excavator undercarriage", [](Model& m) {
        m.Mirrored([&] { m.At({kTrackGauge / 2, 0, 0}, [&] { AddTrackFrame(m, kTrack); }); });
        AddMiddleFrame(m);
        m.DarkenTowards(0, 0.35f);
    });
}

MeshPtr DozerBlade() {
    return Cached("compact excavator blade", [](Model& m) {
        // 1.26 + 0.32 + 0.04 = 1.62 m, which overlaps the tracks' outer edges by 2 cm a side.
        const float width = kTrackGauge + kTrack.width + 0.04f, reach = 0.6f;
        // The blade is dished forwards; the profile is its side view, from its bottom edge up.
        const Profile face{{reach, -kBladePivot.y},
                           {reach + 0.06f, -kBladePivot.y + 0.02f},
                           {reach - 0.02f, 0.0f},
                           {reach + 0.04f, 0.1f},
                           {reach - 0.05f, 0.12f},
                           {reach - 0.1f, -0.02f},
                           {reach - 0.08f, -kBladePivot.y + 0.04f}};
        m.ExtrudeX(face, -width / 2, width / 2, Glossy(kYellow), 0.02f);
        // With the origin 0.3 m above the ground, this edge's underside at -0.31 dips 1 cm below
        // it.
        m.Block({-width / 2, -kBladePivot.y - 0.01f, reach - 0.01f}, {width / 2, -kBladePivot.y + 0.05f, reach + 0.07f},
                kDarkSteel, Model::kSharp);
        AddHazardStripes(m, {0, 0.05f, reach + 0.03f}, {0, 0.25f, 1}, {width * 0.7f, 0.09f});
        m.Mirrored([&] {
            m.Beam({0.42f, 0, 0}, {0.42f, -0.08f, reach - 0.08f}, {0.08f, 0.14f}, Glossy(kYellow));
            AddPin(m, {0.42f, 0, 0}, 0.11f, 0.05f);
        });
        // Centred at z = 0.6 - 0.16 = 0.44 with its top at 0.06, to meet `kBladeRamRodEye` in
        // compact_excavator.cpp; change them together.
        m.Box({0, 0.0f, reach - 0.16f}, {0.2f, 0.12f, 0.12f}, Glossy(kYellow));
    });
}

} // namespace bw::models::excavator
