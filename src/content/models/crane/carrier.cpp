/*
 * Builds what stays on the road wheels' side of the turntable, with the sliding beams and jacks as
 * meshes of their own. The carrier is in the crane's space, with the ground at y = 0, while beam
 * and jack start from their joints. `AddOutriggers` places them, and its depth and reach have to
 * agree with the sizes here.
 */
#include "content/models/crane/dimensions.h"
#include "content/models/crane/parts.h"
#include "content/models/machine/fittings.h"

namespace bw::models::crane {
namespace {

using namespace palette;

constexpr Vec2 kBeamSection{0.22f, 0.26f};

/// Walkways beside the turntable, with chequer plate and rails, and the boom's rest over the cab.
void AddDecks(Model& m, const TruckShape& truck) {
    const float deck = truck.deck(), half = truck.width / 2, cabBack = truck.front - truck.cabLength;
    m.Block({-half, deck, truck.rear + 0.1f}, {half, deck + 0.1f, cabBack - 0.15f}, kDarkSteel, 0.02f);
    m.Mirrored([&] {
        // The plate runs from the upper's front edge, at -2.2 + 1.7 = -0.5, to the cab's back,
        // less 0.2 at each end. It lies 2 mm above the deck so that the two surfaces don't
        // flicker.
        m.Panel({half - 0.2f, deck + 0.102f, (cabBack + kSlewZ + kUpperFront) / 2}, kUp,
                {0.3f, cabBack - kSlewZ - kUpperFront - 0.4f}, kSteel);
        AddHazardStripes(m, {half + 0.003f, deck + 0.05f, truck.rear + 0.9f}, kRight, {1.4f, 0.08f});
    });
    // A rest like a goalpost, which the boom lies on as the crane drives.
    const float restZ = cabBack - 0.35f, restTop = truck.cabHeight + 0.55f;
    m.Mirrored([&] { m.Beam({0.55f, deck, restZ}, {0.45f, restTop, restZ}, {0.12f, 0.12f}, Glossy(kYellow)); });
    m.Block({-0.6f, restTop - 0.1f, restZ - 0.1f}, {0.6f, restTop, restZ + 0.1f}, Glossy(kYellow), 0.02f);
    m.Box({0, restTop + 0.02f, restZ}, {0.7f, 0.04f, 0.22f}, kRubber, Model::kSharp);
}

// The boxes' middle is 0.2 below the deck, the same as `kBeamDepth`, so the beams run through them
// with 4 cm to spare above and below.
void AddOutriggerBoxes(Model& m, const TruckShape& truck) {
    for (const float z : {kFrontOutrigger, kRearOutrigger}) {
        // Sharp: under the deck a bevel shows nowhere, and the crane is the heaviest of the trucks.
        m.Box({0, truck.deck() - 0.2f, z}, {truck.width - 0.04f, kBeamSection.y + 0.08f, kBeamSection.x + 0.1f},
              kCharcoal, Model::kSharp);
    }
}

} // namespace

MeshPtr Carrier() {
    return Cached("mobile crane carrier", [](Model& m) {
        const TruckShape truck = Shape();
        AddTruck(m, truck);
        AddDecks(m, truck);
        AddOutriggerBoxes(m, truck);
        m.DarkenTowards(0, 1.1f, 0.75f);
    });
}

MeshPtr OutriggerBeam() {
    return Cached("mobile crane outrigger beam", [](Model& m) {
        m.Block({0, -kBeamSection.y / 2, -kBeamSection.x / 2}, {kBeamLength, kBeamSection.y / 2, kBeamSection.x / 2},
                Glossy(kYellow), 0.015f);
        // The head's outer face is at 1.15 + 0.22 = 1.37, which `kBeamReach` repeats: change both
        // together, or the drawn-in beam no longer ends flush with its box. `kJackOnBeam` is the
        // middle of this head.
        m.Block({kBeamLength - 0.05f, -kBeamSection.y / 2 - 0.02f, -kBeamSection.x / 2 - 0.02f},
                {kBeamLength + 0.22f, kBeamSection.y / 2 + 0.1f, kBeamSection.x / 2 + 0.02f}, kCharcoal, 0.015f);
        AddHazardStripes(m, {kBeamLength + 0.225f, 0.03f, 0}, kRight, {kBeamSection.x, 0.2f});
    });
}

MeshPtr Jack() {
    return Cached("mobile crane jack", [](Model& m) {
        // Measured from the beam's middle, so the pad's foot is at -0.68, or 0.88 below the deck
        // until the jack is lowered.
        m.Cylinder({0, 0, 0}, {0, -kJackDrop, 0}, 0.08f, Glossy(kChrome), 8);
        m.Cylinder({0, -kJackDrop, 0}, {0, -kJackDrop - 0.08f, 0}, 0.25f, kCharcoal, 8);
    });
}

} // namespace bw::models::crane
