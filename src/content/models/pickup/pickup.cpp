#include "content/models/pickup/pickup.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::pickup {
namespace {

using namespace palette;

// Metres, from the ground under the middle of the car.
constexpr float kFront = 2.66f, kRear = -2.62f, kWidth = 1.86f;
constexpr float kTyreWidth = 0.28f;
constexpr float kFrontAxle = 1.62f, kRearAxle = -1.5f, kHubX = kWidth / 2 - kTyreWidth / 2 - 0.02f;
constexpr float kSill = 0.52f; ///< The bottom of the body.
constexpr float kBelt = 1.13f; ///< Where the windows begin, and the top of the bed's sides.
constexpr float kRoof = 1.82f;
constexpr float kCabBack = -0.86f; ///< Also the bed's front wall.
constexpr float kScreenFoot = 1.02f;
constexpr float kBedFloor = 0.76f;
constexpr float kBedWall = 0.07f; ///< Thickness.
constexpr Color kBodyPaint = Repaintable();
constexpr Color kPaint = Glossy(kYellow);
/// Beyond some forty metres a quarter of the triangles do, and at a few hundred it is too small to draw.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.08f, kCoarseHeight = 0.005f;

/// Rounds the outline over a wheel, as (z, y).
void AddArch(Profile& side, float hub, float radius) {
    const float start = std::asin((kSill - kWheelRadius) / radius) * kRadToDeg;
    for (const Vec2 point : Arc({hub, kWheelRadius}, radius, 180 - start, start, 8)) side.push_back(point);
}

/// The side view of the body up to the waist: bumper to bumper, with the arches cut out.
Profile LowerSide(float from, float to, float top) {
    constexpr float kArch = kWheelRadius + 0.07f;
    Profile side{{from, top}, {from, kSill}};
    for (const float hub : {kRearAxle, kFrontAxle})
        if (hub > from && hub < to) AddArch(side, hub, kArch);
    side.insert(side.end(), {{to, kSill}, {to, top}});
    return side;
}

void AddCabAndHood(Model& m) {
    Profile side = LowerSide(kCabBack, kFront, kBelt);
    // The nose falls away in front of the windscreen.
    side.pop_back();
    side.back() = {kFront - 0.04f, kSill + 0.06f};
    side.insert(
        side.end(),
        {{kFront, 0.9f}, {kFront - 0.07f, 1.07f}, {kFront - 0.45f, kBelt + 0.02f}, {kScreenFoot, kBelt + 0.03f}});
    std::rotate(side.begin(), side.begin() + 1, side.end());
    m.ExtrudeX(side, -kWidth / 2, kWidth / 2, kBodyPaint, 0.06f);
    AddGlasshouse(m, {.width = kWidth - 0.04f,
                      .bottom = kBelt,
                      .top = kRoof - 0.06f,
                      .rear = kCabBack + 0.02f,
                      .front = kScreenFoot,
                      .rearRake = 0.06f,
                      .frontRake = 0.55f,
                      .sideRake = 0.12f,
                      .pillar = 0.07f,
                      .pillarColor = kBodyPaint,
                      .roofColor = kBodyPaint});
}

/// Sides that reach down over the wheel, a floor between the wheel tubs, and the tailgate.
void AddBed(Model& m) {
    constexpr float kTub = kWheelRadius + 0.08f, kTubInside = kHubX - kTyreWidth / 2 - 0.06f,
                    kInside = kWidth / 2 - kBedWall;
    const float floorFront = kCabBack - 0.01f, tubRear = kRearAxle - kTub, tubFront = kRearAxle + kTub;
    m.Block({-kTubInside, kSill, kRear}, {kTubInside, kBedFloor, floorFront}, kBodyPaint, 0.02f);
    m.Panel({0, kBedFloor + 0.003f, (kRear + floorFront) / 2}, kUp, {kTubInside * 2 - 0.04f, floorFront - kRear - 0.1f},
            kCharcoal);
    m.Mirrored([&] {
        m.ExtrudeX(LowerSide(kRear, kCabBack, kBelt), kInside, kWidth / 2, kBodyPaint, 0.02f);
        for (const auto& [from, to] : {std::pair{kRear, tubRear}, std::pair{tubFront, floorFront}})
            m.Block({kTubInside - 0.02f, kSill, from}, {kInside + 0.01f, kBedFloor, to}, kBodyPaint, 0.01f);
        Profile tub = Arc({kRearAxle, kWheelRadius}, kTub, 0, 180, 8);
        for (const Vec2 point : Arc({kRearAxle, kWheelRadius}, kTub - 0.03f, 180, 0, 8)) tub.push_back(point);
        m.ExtrudeX(tub, kTubInside - 0.02f, kInside + 0.01f, kBodyPaint, Model::kSharp);
        // Its wall towards the middle of the bed, which hides the wheel from above.
        std::vector<Vec3> wall;
        for (const Vec2 point : Arc({kRearAxle, kWheelRadius}, kTub - 0.03f, 0, 180, 8))
            wall.push_back({kTubInside - 0.02f, point.y, point.x});
        m.Face(wall, kLeft, kBodyPaint);
        AddTailLamps(m, kRightTailLamps);
    });
    // The tailgate, with a handle and the company's badge.
    m.Block({-kInside, kBedFloor - 0.01f, kRear}, {kInside, kBelt - 0.02f, kRear + kBedWall}, kBodyPaint, 0.02f);
    m.Block({-kInside, kSill, kRear}, {kInside, kBedFloor, kRear + kBedWall}, kBodyPaint, 0.02f);
    m.Box({0, kBelt - 0.09f, kRear - 0.01f}, {0.26f, 0.05f, 0.02f}, kCharcoal);
    AddBadge(m, {0, kBedFloor + 0.06f, kRear}, kBack, 0.16f);
    // A rack over the front of the bed, which keeps a load from the rear window.
    m.Mirrored([&] {
        m.Tube({{kInside, kBelt, kCabBack - 0.1f}, {kInside - 0.04f, kRoof - 0.02f, kCabBack - 0.14f}}, 0.025f,
               kCharcoal, 5);
    });
    m.Tube({{-kInside + 0.04f, kRoof - 0.02f, kCabBack - 0.14f}, {kInside - 0.04f, kRoof - 0.02f, kCabBack - 0.14f}},
           0.025f, kCharcoal, 5);
}

void AddFace(Model& m) {
    m.Block({-kWidth / 2 - 0.02f, kSill - 0.06f, kFront - 0.12f}, {kWidth / 2 + 0.02f, kSill + 0.2f, kFront + 0.06f},
            kCharcoal, 0.05f);
    m.Block({-kWidth / 2 - 0.02f, kSill - 0.04f, kRear - 0.08f}, {kWidth / 2 + 0.02f, kSill + 0.16f, kRear + 0.1f},
            kCharcoal, 0.04f);
    AddGrille(m, {0, 0.86f, kFront + 0.005f}, kForward, {0.9f, 0.24f}, 3, Glossy(kChrome));
    m.Box({0, kSill + 0.08f, kFront + 0.065f}, {0.46f, 0.11f, 0.01f}, kOffWhite);
    m.Mirrored([&] {
        AddLamp(m, kRightHeadlamp, {0.1f, 0, 1}, kHeadlampSize);
        AddLamp(m, {kWidth / 2 - 0.2f, kSill + 0.1f, kFront + 0.065f}, kForward, {0.14f, 0.06f}, kAmber);
    });
}

void AddSides(Model& m) {
    constexpr float kDoorSplit = 0.08f; // z of the seam between the doors.
    m.Mirrored([&] {
        for (const float seam : {kCabBack + 0.06f, kDoorSplit, kScreenFoot - 0.02f})
            m.Block({kWidth / 2, kSill + 0.08f, seam}, {kWidth / 2 + 0.004f, kBelt - 0.03f, seam + 0.016f}, kCharcoal);
        for (const float door : {kCabBack + 0.3f, kDoorSplit + 0.26f})
            m.Box({kWidth / 2 + 0.01f, kBelt - 0.13f, door}, {0.025f, 0.035f, 0.14f}, kCharcoal);
        AddBadge(m, {kWidth / 2, 0.76f, kDoorSplit + 0.48f}, kRight, 0.22f);
        AddMirror(m, {kWidth / 2 - 0.06f, kBelt + 0.1f, kScreenFoot - 0.12f}, 0.2f);
        // A running board below the doors.
        m.Block({kWidth / 2 - 0.04f, kSill - 0.1f, kCabBack + 0.1f},
                {kWidth / 2 + 0.06f, kSill - 0.04f, kFrontAxle - 0.5f}, kCharcoal, 0.015f);
        AddMudguard(m, {kHubX, kWheelRadius, kFrontAxle}, {kHubX, kWheelRadius, kFrontAxle}, kWheelRadius + 0.04f,
                    kTyreWidth + 0.06f);
    });
    AddBeacon(m, {0, kRoof - 0.01f, kCabBack + 0.3f});
}

void AddInterior(Model& m) {
    constexpr Vec3 kSeat{-0.4f, 0.68f, 0.3f};
    AddDashboard(m, {.seat = kSeat, .width = kWidth - 0.16f, .front = kScreenFoot, .bottom = kBelt});
    m.Mirrored([&] {
        AddSeat(m, kSeat);
        AddSeat(m, kSeat + Vec3{0, 0, -0.85f});
    });
    AddSteeringWheel(m, kSeat);
    m.Add(*Driver(), {.origin = kSeat});
}

void AddUnderside(Model& m) {
    m.Block({-0.5f, kWheelRadius - 0.1f, kRear + 0.2f}, {0.5f, kSill, kFront - 0.3f}, kCharcoal, Model::kSharp);
    for (const float axle : {kFrontAxle, kRearAxle}) AddAxle(m, {kHubX, kWheelRadius, axle}, 0.06f);
    AddExhaust(m, {-0.6f, kSill - 0.1f, kRear + 0.1f}, 0.02f, 0.04f);
}

MeshPtr Body() {
    return Cached("pickup body", [](Model& m) {
        AddCabAndHood(m);
        AddBed(m);
        AddFace(m);
        AddSides(m);
        AddInterior(m);
        AddUnderside(m);
        m.DarkenTowards(0, 0.9f, 0.75f);
    });
}

} // namespace

Bounds LoadBed() {
    const float inside = kWidth / 2 - kBedWall;
    return Bounds::FromMinMax({-inside, kBedFloor, kRear + kBedWall}, {inside, kBelt, kCabBack - 0.01f});
}

void BuildPickup(Object& root) {
    MeshRenderer& body = root.Child(std::string(kBody)).Add<MeshRenderer>(Body());
    body.paint = kPaint;
    const MeshPtr wheel = Wheel(kWheelRadius, kTyreWidth);
    const Vec3 hubs[]{{-kHubX, kWheelRadius, kFrontAxle},
                      {kHubX, kWheelRadius, kFrontAxle},
                      {-kHubX, kWheelRadius, kRearAxle},
                      {kHubX, kWheelRadius, kRearAxle}};
    for (int i = 0; i < 4; ++i) root.Child(std::string(kWheels[i])).At(hubs[i]).Add<MeshRenderer>(wheel);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template Pickup() { return {"Pickup", BuildPickup}; }

} // namespace bw::models::pickup
