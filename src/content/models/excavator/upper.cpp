#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/parts.h"
#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"

namespace bw::models::excavator {
namespace {

using namespace palette;

constexpr Color kPaint = Glossy(kYellow);
constexpr float kFront = 0.78f;     ///< z of the body's front edge, beside the boom's bracket.
constexpr float kHoodTop = 1.02f;   ///< Of the engine hood.
constexpr float kTailStart = -0.3f; ///< Where the sides give way to the round tail.

/// The plan of the body, as (x, z): square at the front, round behind.
Profile Plan(float grow = 0) {
    const float half = kUpperWidth / 2 + grow, radius = kTailRadius + grow;
    const float sideAngle = std::asin(kTailStart / radius) * kRadToDeg; // Negative: behind the middle.
    Profile plan{{half, kFront + grow}, {-half, kFront + grow}};
    for (const Vec2 point : Arc({}, radius, 180 - sideAngle, 360 + sideAngle, 12))
        plan.push_back({Clamp(point.x, -half, half), point.y});
    return Rounded(plan, 0.12f);
}

void AddFrameAndDeck(Model& m) {
    m.ExtrudeY(Plan(-0.04f), 0, 0.16f, kCharcoal, 0.03f);
    m.ExtrudeY(Plan(), 0.16f, kDeck, kPaint, 0.05f);
    // A black rubbing strip round the tail, which is the first thing to meet a wall.
    m.ExtrudeY(Plan(0.015f), 0.2f, 0.3f, kRubber, 0.02f);
}

void AddHood(Model& m) {
    const float inner = kCabCenter.x + kCabSize.x / 2 + 0.04f, outer = kUpperWidth / 2 - 0.03f;
    const float back = kCabCenter.z - kCabSize.z / 2 - 0.06f;
    const Profile side{{-0.62f, kDeck - 0.01f}, {0.5f, kDeck - 0.01f}, {0.5f, kHoodTop - 0.1f},
                       {0.38f, kHoodTop},       {-0.48f, kHoodTop},    {-0.62f, kHoodTop - 0.12f}};
    m.ExtrudeX(side, inner, outer, kPaint, 0.05f);
    // Behind the cab the counterweight rises as high as the hood.
    const Profile tail{
        {-kUpperWidth / 2 + 0.03f, back}, {inner, back}, {inner, -0.62f}, {-kUpperWidth / 2 + 0.03f, -0.62f}};
    m.ExtrudeY(Rounded(tail, 0.05f), kDeck - 0.01f, kHoodTop - 0.2f, kPaint, 0.04f);
    AddGrille(m, {outer + 0.005f, (kDeck + kHoodTop) / 2, -0.1f}, kRight, {0.62f, 0.3f}, 5);
    AddExhaust(m, {outer - 0.16f, kHoodTop, -0.4f}, 0.32f, 0.045f);
    AddBadge(m, {outer + 0.005f, kDeck - 0.16f, 0.42f}, kRight, 0.16f);
    AddMirror(m, {outer - 0.02f, kHoodTop + 0.02f, 0.44f}, 0.24f);
    AddLamp(m, {outer - 0.1f, kHoodTop - 0.06f, 0.5f}, kForward, {0.12f, 0.08f});
}

void AddTail(Model& m) {
    const float rear = -kTailRadius - 0.005f;
    AddHazardStripes(m, {0, 0.39f, rear}, kBack, {0.62f, 0.12f}, kRed, kOffWhite);
    m.Mirrored([&] { AddLamp(m, {0.42f, 0.4f, -kTailRadius * 0.83f}, {0.5f, 0, -0.85f}, {0.1f, 0.06f}, kTailLamp); });
}

/// The swing post's casting in front of the body, which carries the boom's foot and its ram.
void AddBoomBracket(Model& m) {
    const float x = kBoomPivot.x, half = kBoomWidth / 2 + 0.05f;
    const Profile side{{kFront - 0.2f, 0.05f},
                       {kBoomRamEye.z + 0.1f, 0.02f},
                       {kBoomRamEye.z + 0.12f, kBoomRamEye.y + 0.08f},
                       {kBoomPivot.z + 0.1f, kBoomPivot.y + 0.12f},
                       {kBoomPivot.z - 0.14f, kBoomPivot.y + 0.14f},
                       {kFront - 0.2f, kDeck - 0.04f}};
    m.Within(Affine::Of({x, 0, 0}), [&] {
        m.Mirrored([&] { m.ExtrudeX(side, half - 0.05f, half, kPaint, 0.015f); });
        m.Block({-half + 0.015f, 0.05f, kFront - 0.2f}, {half - 0.015f, 0.2f, kBoomRamEye.z}, kCharcoal, 0.02f);
        AddPin(m, kBoomPivot.WithX(0), half * 2 + 0.02f, 0.05f);
        AddPin(m, kBoomRamEye.WithX(0), half * 2 + 0.02f, 0.045f);
    });
}

/// `floor` is the middle of the cab's floor.
void AddCab(Model& m, Vec3 floor) {
    m.At(floor, [&] { AddOperatorCab(m, {.size = kCabSize, .color = kYellow}); });
    const float left = floor.x - kCabSize.x / 2;
    // A handhold beside the door and a step below it, climbed from the left.
    m.Within({.x = kLeft}, [&] {
        AddHandrail(
            m, {{-left + 0.02f, floor.y + 0.5f, floor.z + 0.42f}, {-left + 0.02f, floor.y + 1.05f, floor.z + 0.42f}},
            0.05f);
        AddSteps(m, {-left + 0.06f, floor.y, floor.z + 0.15f}, 1, 0.36f);
    });
}

void AddRevolvingFrame(Model& m) {
    AddFrameAndDeck(m);
    AddHood(m);
    AddTail(m);
    AddBoomBracket(m);
}

} // namespace

MeshPtr UpperBody() {
    return Cached("compact excavator upper", [](Model& m) {
        AddRevolvingFrame(m);
        AddCab(m, kCabCenter);
    });
}

MeshPtr RevolvingFrame() { return Cached("compact excavator revolving frame", AddRevolvingFrame); }

MeshPtr OperatorCab() {
    return Cached("excavator cab", [](Model& m) { AddCab(m, kZero); });
}

} // namespace bw::models::excavator
