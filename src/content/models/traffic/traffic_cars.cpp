#include "content/models/traffic/traffic_cars.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/wheels.h"
#include "engine/core/math.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace bw::models::traffic {
namespace {

using namespace palette;

constexpr float kTyreWidth = 0.2f;
constexpr Vec2 kIndicatorSize{0.09f, 0.06f};
constexpr Color kPaint = Repaintable();
/// Cars pass by in numbers, so they drop to a quarter of their triangles soon, and vanish when they are specks.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.1f, kCoarseHeight = 0.008f;

/// A car's lines, in metres from the ground under its middle.
struct Design {
    CarFrame frame;
    float sill;        ///< The bottom of the body.
    float belt;        ///< Where the windows begin.
    float roof;
    float noseTop;     ///< The top of the front, where the bonnet begins.
    float screenFoot;  ///< z at which the windscreen meets the bonnet.
    float cabinRear;   ///< z at which the windows end at the back.
    float tailTop;     ///< The top of the back panel: a boot lid, or the foot of a hatch.
    float frontRake, rearRake;
    bool boxBody = false; ///< A van's tall load box behind a short glazed cab.
};

// clang-format off
constexpr Design kDesigns[] = {
    {.frame = {"Hatchback", 3.9f, 1.72f, 1.48f, 0.31f, 1.26f, -1.24f, 0.72f},
     .sill = 0.3f, .belt = 0.86f, .roof = 1.48f, .noseTop = 0.7f, .screenFoot = 0.62f, .cabinRear = -1.78f,
     .tailTop = 0.86f, .frontRake = 0.62f, .rearRake = 0.32f},
    {.frame = {"Saloon", 4.6f, 1.8f, 1.45f, 0.32f, 1.42f, -1.36f, 0.76f},
     .sill = 0.3f, .belt = 0.84f, .roof = 1.45f, .noseTop = 0.72f, .screenFoot = 0.78f, .cabinRear = -1.2f,
     .tailTop = 0.86f, .frontRake = 0.66f, .rearRake = 0.5f},
    {.frame = {"Estate", 4.7f, 1.82f, 1.5f, 0.33f, 1.48f, -1.4f, 0.77f},
     .sill = 0.31f, .belt = 0.86f, .roof = 1.5f, .noseTop = 0.74f, .screenFoot = 0.82f, .cabinRear = -2.2f,
     .tailTop = 0.86f, .frontRake = 0.66f, .rearRake = 0.12f},
    {.frame = {"Van", 5.2f, 1.98f, 2.3f, 0.36f, 1.75f, -1.7f, 0.84f},
     .sill = 0.38f, .belt = 1.08f, .roof = 2.3f, .noseTop = 0.98f, .screenFoot = 1.7f, .cabinRear = 0.95f,
     .tailTop = 2.3f, .frontRake = 0.62f, .rearRake = 0, .boxBody = true},
};
// clang-format on

float Front(const Design& d) { return d.frame.length / 2; }
float Rear(const Design& d) { return -d.frame.length / 2; }

/// Rounds the outline over a wheel, as (z, y).
void AddArch(Profile& side, const Design& d, float hub) {
    const float radius = d.frame.wheelRadius + 0.06f;
    const float start = std::asin(std::clamp((d.sill - d.frame.wheelRadius) / radius, -1.f, 1.f)) * kRadToDeg;
    for (const Vec2 point : Arc({hub, d.frame.wheelRadius}, radius, 180 - start, start, 8)) side.push_back(point);
}

/// The side view below the windows: the tail, the sill with its arches, the nose and the bonnet.
Profile LowerSide(const Design& d) {
    const float rear = Rear(d), front = Front(d);
    Profile side{{rear + 0.06f, d.tailTop}, {rear, d.tailTop - 0.12f}, {rear, d.sill + 0.1f}, {rear + 0.08f, d.sill}};
    AddArch(side, d, d.frame.rearAxle);
    AddArch(side, d, d.frame.frontAxle);
    side.insert(side.end(), {{front - 0.08f, d.sill},
                             {front, d.sill + 0.12f},
                             {front, d.noseTop - 0.08f},
                             {front - 0.1f, d.noseTop},
                             {d.screenFoot, d.belt},
                             {d.cabinRear, d.belt}});
    // Behind the cabin a saloon's boot lid runs back level to its tail.
    if (d.cabinRear > rear + 0.4f && !d.boxBody) side.push_back({rear + 0.25f, d.tailTop});
    return side;
}

void AddBodyShell(Model& m, const Design& d) {
    const float half = d.frame.width / 2;
    m.ExtrudeX(Rounded(LowerSide(d), 0.08f), -half, half, kPaint, 0.05f);
    if (d.boxBody) {
        // The load box, square and tall, from the back of the cab to the tail.
        m.Block({-half, d.belt - 0.02f, Rear(d)}, {half, d.roof, d.cabinRear + 0.02f}, kPaint, 0.06f);
        m.Panel({0, d.roof - 0.4f, Rear(d) - 0.005f}, kBack, {0.02f, 1.1f}, kCharcoal); // The doors' seam.
    }
    AddGlasshouse(m, {.width = d.frame.width - 0.04f,
                      .bottom = d.belt,
                      .top = d.roof - 0.05f,
                      .rear = d.cabinRear,
                      .front = d.screenFoot,
                      .rearRake = d.rearRake,
                      .frontRake = d.frontRake,
                      .sideRake = 0.1f,
                      .pillar = 0.06f,
                      .pillarColor = kPaint,
                      .roofColor = kPaint});
}

void AddFaceAndTail(Model& m, const Design& d) {
    const float half = d.frame.width / 2, front = Front(d), rear = Rear(d);
    // Bumpers.
    m.Block({-half - 0.01f, d.sill - 0.02f, front - 0.1f}, {half + 0.01f, d.sill + 0.16f, front + 0.04f}, kCharcoal,
            0.04f);
    m.Block({-half - 0.01f, d.sill - 0.02f, rear - 0.04f}, {half + 0.01f, d.sill + 0.16f, rear + 0.1f}, kCharcoal,
            0.04f);
    AddGrille(m, {0, d.sill + 0.26f, front + 0.002f}, kForward, {half * 0.8f, 0.14f}, 2, kCharcoal);
    m.Box({0, d.sill + 0.08f, front + 0.045f}, {0.42f, 0.1f, 0.01f}, kOffWhite); // The number plate.
    m.Box({0, d.sill + 0.24f, rear - 0.045f}, {0.42f, 0.1f, 0.01f}, kOffWhite);
    m.Mirrored([&] {
        AddLamp(m, {half - 0.24f, d.noseTop - 0.14f, front + 0.003f}, {0.15f, 0, 1}, {0.3f, 0.13f});
        AddTailLamps(m, {half - 0.22f, d.tailTop - (d.boxBody ? 1.25f : 0.14f), rear - 0.003f});
        AddMirror(m, {half - 0.04f, d.belt + 0.08f, d.screenFoot - 0.18f}, 0.13f);
    });
}

void AddSides(Model& m, const Design& d) {
    const float half = d.frame.width / 2;
    const float doorFront = d.screenFoot - 0.1f;
    const float doorSplit = d.boxBody ? doorFront - 1.0f : (doorFront + d.cabinRear) / 2 + 0.12f;
    m.Mirrored([&] {
        for (const float seam : {doorFront, doorSplit})
            m.Block({half, d.sill + 0.1f, seam}, {half + 0.004f, d.belt - 0.03f, seam + 0.014f}, kCharcoal);
        m.Box({half + 0.01f, d.belt - 0.1f, doorSplit - 0.25f}, {0.02f, 0.03f, 0.12f}, kCharcoal);
        // A rubbing strip along the doors.
        m.Block({half - 0.005f, d.sill + 0.2f, d.frame.rearAxle + 0.45f},
                {half + 0.012f, d.sill + 0.26f, d.frame.frontAxle - 0.45f}, kCharcoal, 0.01f);
    });
}

void AddInside(Model& m, const Design& d) {
    const Vec3 seat{-0.38f, d.sill + 0.22f, d.screenFoot - 0.95f};
    m.Mirrored([&] { AddSeat(m, seat); });
    AddSteeringWheel(m, seat);
    m.Box({0, d.belt - 0.06f, d.screenFoot - 0.2f}, {d.frame.width - 0.2f, 0.14f, 0.3f}, kCharcoal);
    m.Block({-0.45f, d.frame.wheelRadius - 0.12f, Rear(d) + 0.3f}, {0.45f, d.sill + 0.02f, Front(d) - 0.3f},
            kCharcoal, Model::kSharp);
}

MeshPtr Body(const Design& d) {
    return Cached(MeshKey("traffic car", d.frame.name), [&d](Model& m) {
        AddBodyShell(m, d);
        AddFaceAndTail(m, d);
        AddSides(m, d);
        AddInside(m, d);
        m.DarkenTowards(0, 0.7f, 0.78f);
    });
}

const Design& DesignOf(const CarFrame& shape) {
    for (const Design& design : kDesigns)
        if (design.frame.name == shape.name) return design;
    return kDesigns[0];
}

/// Where each indicator sits: at the corners, just behind the head lamps and in the tail lamps' amber half.
std::array<Vec3, 4> IndicatorSpots(const Design& d) {
    const float x = d.frame.width / 2 - 0.08f;
    const float tail = d.tailTop - (d.boxBody ? 1.25f : 0.14f);
    return {Vec3{-x, d.sill + 0.12f, Front(d) + 0.05f}, Vec3{x, d.sill + 0.12f, Front(d) + 0.05f},
            Vec3{-(d.frame.width / 2 - 0.1f), tail, Rear(d) - 0.02f},
            Vec3{d.frame.width / 2 - 0.1f, tail, Rear(d) - 0.02f}};
}

} // namespace

std::span<const CarFrame> Shapes() {
    static const std::array<CarFrame, std::size(kDesigns)> shapes = [] {
        std::array<CarFrame, std::size(kDesigns)> frames{};
        for (std::size_t i = 0; i < std::size(kDesigns); ++i) frames[i] = kDesigns[i].frame;
        return frames;
    }();
    return shapes;
}

void BuildCar(Object& root, const CarFrame& shape) {
    const Design& d = DesignOf(shape);
    root.Child(std::string(kBody)).Add<MeshRenderer>(Body(d));
    const MeshPtr wheel = Wheel(d.frame.wheelRadius, kTyreWidth, Tread::Car, kSteel);
    const float r = d.frame.wheelRadius, x = d.frame.hubX;
    const Vec3 hubs[]{{-x, r, d.frame.frontAxle}, {x, r, d.frame.frontAxle}, {-x, r, d.frame.rearAxle},
                      {x, r, d.frame.rearAxle}};
    for (int i = 0; i < 4; ++i) root.Child(std::string(kWheels[i])).At(hubs[i]).Add<MeshRenderer>(wheel);

    const MeshPtr glow = LampGlow(kIndicatorSize, kAmber);
    const std::array<Vec3, 4> spots = IndicatorSpots(d);
    for (int i = 0; i < 4; ++i) {
        Object& lamp = root.Child(std::string(kIndicators[i])).At(spots[i]).Turned({0, i < 2 ? 0.f : 180.f, 0});
        lamp.Add<MeshRenderer>(glow).castsShadow = false;
        lamp.SetActive(false);
    }
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

std::vector<Color> Paints() {
    return {kOffWhite, kOffWhite, kSteel, kSteel, kCharcoal, kNavy, kBlue, kRed, kGreen, kCream, kTeal,
            Color::Hex(0x1f2124), Color::Hex(0x7a1f24), Color::Hex(0xb8b9b4)};
}

} // namespace bw::models::traffic
