/*
 * Builds everything that slews with the boom as a single mesh, since none of it moves by itself.
 * The origin is on the slewing axis at the turntable's top, and the boom and its ram are attached
 * in this same space. The boom is set off to the right, which leaves the left for the cab and a
 * narrow strip beyond it for the engine.
 */
#include "content/models/crane/dimensions.h"
#include "content/models/crane/parts.h"
#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"

namespace bw::models::crane {
namespace {

using namespace palette;

constexpr float kFrameTop = 0.55f; ///< Of the upper's frame, above the turntable's top.
constexpr float kCounterweightTop = 1.6f;
constexpr Color kPaint = Glossy(kYellow);

void AddFrame(Model& m) {
    // Reaches down by the turntable's height, to the carrier's deck; being centred on the axis, it
    // covers the same spot at every slewing angle.
    m.Cylinder({0, -kTurntable, 0}, {0, 0, 0}, 1.0f, kCharcoal, 12);
    m.Block({-kUpperWidth / 2 + 0.1f, 0, kUpperRear + 0.6f}, {kUpperWidth / 2 - 0.1f, kFrameTop, kUpperFront}, kPaint,
            0.04f);
    // The boom's bracket: two cheeks round the pivot.
    m.Mirrored([&] {
        m.ExtrudeX({{kBoomPivot.z - 0.9f, kFrameTop},
                    {kBoomPivot.z + 0.9f, kFrameTop},
                    {kBoomPivot.z + 0.3f, kBoomPivot.y + 0.35f},
                    {kBoomPivot.z - 0.35f, kBoomPivot.y + 0.35f}},
                   kBoomPivot.x + kBaseSection.x / 2 + 0.02f, kBoomPivot.x + kBaseSection.x / 2 + 0.1f, kPaint, 0.02f);
    });
    AddPin(m, kBoomPivot, kBaseSection.x + 0.3f, 0.09f);
}

void AddCounterweight(Model& m) {
    // The front is at -1.55 and the frame begins at -1.7, so the two overlap and show no gap.
    const float front = kUpperRear + 0.75f;
    m.Block({-kUpperWidth / 2, 0.1f, kUpperRear}, {kUpperWidth / 2, kCounterweightTop, front}, kCharcoal, 0.06f);
    AddHazardStripes(m, {0, 0.55f, kUpperRear - 0.005f}, kBack, {kUpperWidth - 0.2f, 0.55f});
    m.Mirrored([&] { AddTailLamps(m, {kUpperWidth / 2 - 0.3f, 1.05f, kUpperRear - 0.005f}); });
    AddBadge(m, {kUpperWidth / 2 + 0.005f, 1.0f, (kUpperRear + front) / 2}, kRight, 0.4f, kPaint);
}

/// The engine's housing on the right, beside the boom, with grilles and its exhaust.
void AddEngineHousing(Model& m) {
    // Starts 0.15 outside the boom's right side, at 0.35 + 0.39 + 0.15 = 0.89, which leaves 0.31
    // up to the upper's edge. The back meets the counterweight's front.
    const float left = kBoomPivot.x + kBaseSection.x / 2 + 0.15f, back = kUpperRear + 0.75f;
    m.Block({left, kFrameTop, back}, {kUpperWidth / 2, 1.45f, kUpperFront - 1.3f}, kPaint, 0.05f);
    AddGrille(m, {kUpperWidth / 2 + 0.003f, 1.0f, back + 0.7f}, kRight, {0.8f, 0.5f}, 5);
    AddExhaust(m, {kUpperWidth / 2 - 0.2f, 1.45f, back + 0.25f}, 0.35f);
    AddHandrail(m, {{left + 0.05f, 1.45f, back + 0.05f}, {left + 0.05f, 1.45f, kUpperFront - 1.35f}}, 0.4f);
}

void AddCab(Model& m) {
    // At x = -0.65 a cab one metre wide ends at -0.15, so the boom, whose left side is at -0.04,
    // can luff past it.
    constexpr Vec3 kCab{-kUpperWidth / 2 + 0.55f, kFrameTop, kUpperFront - 0.8f};
    m.At(kCab, [&] { AddOperatorCab(m, {.size = {1.0f, 1.6f, 1.6f}, .color = kYellow, .withDriver = false}); });
    // Lamp and mirror are added outside `At`, so they need the cab's position added by hand.
    AddLamp(m, kCab + Vec3{0.3f, 1.45f, 0.82f}, kForward, {0.16f, 0.1f});
    AddMirror(m, kCab + Vec3{-0.5f, 1.2f, 0.7f}, 0.22f);
    AddSteps(m, {-kUpperWidth / 2 + 0.1f, kFrameTop, kUpperFront - 1.6f}, 2, 0.4f);
    AddBeacon(m, {kBoomPivot.x + 0.9f, 1.45f, kUpperRear + 1.0f});
}

} // namespace

MeshPtr UpperBody() {
    return Cached("mobile crane upper", [](Model& m) {
        AddFrame(m);
        AddCounterweight(m);
        AddEngineHousing(m);
        AddCab(m);
    });
}

} // namespace bw::models::crane
