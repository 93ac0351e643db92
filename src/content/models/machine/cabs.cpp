/*
 * Draws the places where drivers sit: seat, driver, steering wheel or levers, instruments, and the
 * glazed cab round them. The seat's point is the common origin: the driver, the seat and the
 * controls are laid out from it, so passing them the same point makes them fit. AddOperatorCab()
 * puts a whole cab together, standing on y = 0, and chooses between a steering wheel with a
 * dashboard and levers with a monitor. AddGlasshouse() makes the pillars, panes and roof above the
 * cab's base.
 */
#include "content/models/machine/cabs.h"

#include "content/models/machine/fittings.h"

namespace bw::models {
namespace {

using namespace palette;

// Relative to the seat, and mirrored for the left hand. The driver's hands, the tips of the levers
// and the steering wheel's centre use it, so a change moves them together.
constexpr Vec3 kRightHand{0.16f, 0.36f, 0.44f};

void AddHead(Model& m) {
    m.Ellipsoid({0, 0.72f, 0.02f}, {0.1f, 0.125f, 0.11f}, kSkin, 8);
    // The points are (radius, height) from the helmet's rim. Starting and ending at radius 0
    // closes it below and above.
    m.Lathe({0, 0.78f, 0.02f}, kUp, {{0, 0}, {0.135f, 0}, {0.12f, 0.07f}, {0.07f, 0.13f}, {0, 0.145f}}, Glossy(kOffWhite), 8);
    m.Box({0, 0.79f, 0.15f}, {0.17f, 0.02f, 0.1f}, kOffWhite);
    m.Mirrored([&] { m.Box({0.04f, 0.74f, 0.118f}, {0.022f, 0.026f, 0.01f}, kCharcoal); });
}

void AddLevers(Model& m, Vec3 seat) {
    m.At(seat, [&] {
        m.Mirrored([&] {
            // The console's top is at -0.1 + 0.25 = 0.15, which is where the lever starts.
            m.Box({0.32f, -0.1f, 0.15f}, {0.12f, 0.5f, 0.55f}, kCharcoal, Model::kSharp);
            m.Tube({{0.32f, 0.15f, 0.38f}, kRightHand}, 0.02f, kRubber, 4);
        });
    });
}

/// A round instrument facing the driver, its needle at `needle` degrees from straight up. Flat faces keep it cheap.
void AddDial(Model& m, Vec3 face, float radius, float needle) {
    const auto disc = [&](float r, float out, Color color) {
        std::vector<Vec3> rim;
        // Eight corners, 45 degrees apart. The arc stops at -315 because -360 would repeat the
        // first corner.
        for (const Vec2 point : Arc({}, r, 0, -315, 7)) rim.push_back(face + Vec3{point.x, point.y, -out});
        m.Face(rim, kBack, color);
    };
    // Ring, face and needle lie 0.002 apart, each nearer to the driver than the last; in one plane
    // they would flicker.
    disc(radius + 0.01f, 0, kChrome);
    disc(radius, 0.002f, kOffWhite);
    m.At(face + kBack * 0.004f, {0, 0, needle}, [&] {
        // The needle's middle is at 0.35 of the radius and its length is 0.8, so it reaches from
        // just past the pivot to 0.75 of the radius and stays on the face.
        m.Panel({0, radius * 0.35f, 0}, kBack, {0.008f, radius * 0.8f}, kRed);
    });
}

/// The instrument post in the front corner of a cab that has levers and no dashboard.
void AddMonitor(Model& m, Vec3 foot) {
    const Vec3 head = foot + Vec3{0, 0.42f, -0.04f};
    m.Beam(foot, head, {0.05f, 0.05f}, kCharcoal, Model::kSharp);
    m.At(head, {15, 40, 0}, [&] {
        m.Box({0, 0, 0.02f}, {0.15f, 0.11f, 0.04f}, kRubber, Model::kSharp);
        m.Panel({0, 0, -0.001f}, kBack, {0.125f, 0.08f}, Glossy(kDarkGlass));
    });
}

} // namespace

void AddDashboard(Model& m, const Dashboard& dash) {
    // The driver looks down at the hood's dials from about this far behind it, whatever the cab.
    constexpr float kReach = 0.62f, kDrop = 0.3f, kKnees = 0.3f, kDialRadius = 0.04f;
    const Vec3 eyes = dash.seat + kDriverEyes;
    // Here `rear` is the side towards the driver. The limit keeps the dashboard at least 0.1 deep
    // when the driver sits close to the screen.
    const float rear = std::min(dash.front - 0.1f, eyes.z + kReach);
    // The limit keeps the rear edge above the front one, which is at bottom + 0.01, so the top
    // slopes down forwards even for a low seat.
    const float top = std::max(dash.bottom + 0.02f, eyes.y - kDrop);
    const float half = dash.width / 2;

    m.ExtrudeX({{rear, top},
                {rear, top - kKnees},
                {dash.front + 0.02f, dash.bottom - 0.1f},
                {dash.front + 0.02f, dash.bottom + 0.01f}},
               -half, half, dash.color, 0.02f);
    // A lighter facing towards the driver, framed by the dashboard's edges.
    m.Panel({0, top - kKnees / 2, rear - 0.003f}, kBack, {dash.width - 0.12f, kKnees - 0.08f}, kDarkSteel);
    // The hood over the dials slopes down at the front, to keep under a raked windscreen.
    const float hoodRear = rear - 0.06f, hoodFront = rear + 0.06f;
    // The hood hangs 0.06 over the edge towards the driver, and the dials sit on that overhang.
    // Their rims reach 0.118 to either side of the seat's middle, within the hood's 0.15.
    m.ExtrudeX({{hoodRear, top + 0.12f}, {hoodRear, top - 0.02f}, {hoodFront, top - 0.02f}, {hoodFront, top + 0.03f}},
               dash.seat.x - 0.15f, dash.seat.x + 0.15f, dash.color, Model::kSharp);
    for (const float side : {-1.0f, 1.0f})
        AddDial(m, {dash.seat.x + side * 0.068f, top + 0.058f, hoodRear - 0.001f}, kDialRadius, side * 50 - 20);
    // A screen and a row of lamps towards the middle of the cab.
    const Vec3 screen{dash.seat.x + 0.36f, top + 0.05f, rear - 0.07f};
    m.Box(screen + kForward * 0.02f, {0.2f, 0.12f, 0.04f}, kRubber, Model::kSharp);
    m.Panel(screen + kBack * 0.003f, kBack, {0.17f, 0.09f}, Glossy(kDarkGlass));
    const Color lamps[]{kAmber, kGreen, kOffWhite};
    for (int i = 0; i < 3; ++i)
        m.Panel({screen.x + float(i - 1) * 0.05f, top + 0.004f, rear - 0.02f}, kUp, {0.03f, 0.02f}, lamps[i]);
}

MeshPtr Driver() {
    // The origin is on top of the seat's cushion, between the hips, so the legs go below y = 0.
    // The pose is fixed, which lets one mesh serve any machine.
    return Cached("driver", [](Model& m) {
        m.Box({0, 0.3f, 0}, {0.4f, 0.58f, 0.24f}, kOrange, 0.07f);
        // 0.008 wider and deeper than the body, so the band shows 0.004 all round.
        m.Box({0, 0.28f, 0}, {0.408f, 0.06f, 0.248f}, kChrome, Model::kSharp);
        AddHead(m);
        m.Mirrored([&] {
            m.Tube({{0.19f, 0.53f, 0}, {0.26f, 0.32f, 0.16f}, kRightHand}, 0.052f, kNavy, 5);
            m.Sphere(kRightHand, 0.055f, kSkin, 5);
            m.Tube({{0.1f, 0.07f, 0}, {0.13f, 0.09f, 0.42f}, {0.13f, -0.32f, 0.52f}}, 0.078f, kNavy, 5);
            m.Box({0.13f, -0.34f, 0.57f}, {0.11f, 0.09f, 0.24f}, kDarkWood, Model::kSharp);
        });
    });
}

void AddSeat(Model& m, Vec3 at) {
    m.At(at, [&] {
        // The cushion's top is at y = 0, the level on which the driver sits.
        m.Box({0, -0.07f, 0.08f}, {0.48f, 0.14f, 0.5f}, kDarkSteel, Model::kSharp);
        m.Beam({0, 0, -0.17f}, {0, 0.6f, -0.22f}, {0.46f, 0.12f}, kDarkSteel);
        m.Box({0, 0.72f, -0.21f}, {0.24f, 0.18f, 0.09f}, kDarkSteel);
    });
}

void AddSteeringWheel(Model& m, Vec3 seat) {
    // The frame is tilted by 50 degrees about x. The rim's radius is 0.02 more than the hand's x,
    // so a hand centred at 0.16 closes round a rim at 0.18.
    m.At(seat + kRightHand.WithX(0), {50, 0, 0}, [&] {
        std::vector<Vec3> rim;
        for (const Vec2 point : Arc({}, kRightHand.x + 0.02f, 0, 360, 10)) rim.push_back({point.x, point.y, 0});
        m.Tube(rim, 0.02f, kRubber, 4);
        m.Box(kZero, {kRightHand.x * 2, 0.05f, 0.03f}, kRubber);
        m.Tube({kZero, kForward * 0.45f}, 0.035f, kCharcoal, 5);
    });
}

void AddGlasshouse(Model& m, const Glasshouse& shape) {
    // The corner points are the middles of the pillars, half a pillar inside the given size, so
    // the pillars' outer faces meet that size at the foot. The rakes must leave some width and
    // depth at the top, or the roof turns inside out.
    const float inset = shape.pillar / 2, low = shape.width / 2 - inset, high = low - shape.sideRake;
    const Vec3 frontLow{low, shape.bottom, shape.front - inset}, rearLow{low, shape.bottom, shape.rear + inset};
    const Vec3 frontHigh{high, shape.top, frontLow.z - shape.frontRake}, rearHigh{high, shape.top, rearLow.z + shape.rearRake};
    const auto left = [](Vec3 point) { return point.WithX(-point.x); };
    const auto addPillar = [&](Vec3 foot, Vec3 head) {
        const auto section = [&](Vec3 at) {
            // The section stays level at both ends, so a leaning pillar still meets the base and
            // the roof flat.
            return std::vector{at + Vec3{-inset, 0, -inset}, at + Vec3{inset, 0, -inset}, at + Vec3{inset, 0, inset}, at + Vec3{-inset, 0, inset}};
        };
        m.Loft(section(foot), section(head), shape.pillarColor);
    };

    const Color glass = Glass(kGlass, 0.36f);
    // Front and rear panes span the full width and are made once; the side panes and the pillars
    // are made for the right and mirrored.
    m.Face({left(frontLow), frontLow, frontHigh, left(frontHigh)}, kForward, glass);
    m.Face({left(rearLow), rearLow, rearHigh, left(rearHigh)}, kBack, glass);
    m.Mirrored([&] {
        m.Face({rearLow, frontLow, frontHigh, rearHigh}, kRight, glass);
        addPillar(frontLow, frontHigh);
        addPillar(rearLow, rearHigh);
        // The middle pillar stands about a third of the way from the rear corner to the front one.
        addPillar(Lerp(rearLow, frontLow, 0.3f), Lerp(rearHigh, frontHigh, 0.33f));
    });
    const float eaves = inset + 0.02f;
    // The eaves pass the pillars' outer faces by 0.02. The block starts 0.03 below the pillars'
    // heads, which hides their ends, and rises 0.09 above them.
    m.Block({-high - eaves, shape.top - 0.03f, rearHigh.z - eaves}, frontHigh + Vec3{eaves, 0.09f, eaves}, shape.roofColor, 0.045f);
    // The lining under the roof, which the driver's view sees.
    m.Panel({0, shape.top - 0.035f, (rearHigh.z + frontHigh.z) / 2}, kDown, {high * 2, frontHigh.z - rearHigh.z}, kPlaster);
    // The wiper rests along the foot of the screen, out of the driver's sight.
    m.Beam(frontLow.WithX(-low * 0.1f) + Vec3{0, 0.04f, 0.02f}, Lerp(frontLow, frontHigh, 0.1f).WithX(-low * 0.8f) + kForward * 0.02f,
           {0.02f, 0.02f}, kRubber);
}

void AddOperatorCab(Model& m, const OperatorCab& cab) {
    const Vec3 half = cab.size / 2;
    // Fractions of the size, so that the proportions hold for any cab: a cab 1.7 high and 1.55
    // deep has its sill at 0.612, its floor at 0.238 and a rake of 0.217.
    const float sill = cab.size.y * 0.36f, toe = cab.size.y * 0.14f, rake = cab.size.z * 0.14f;
    const Color paint = Glossy(cab.color);

    m.Block({-half.x, 0, -half.z}, {half.x, toe, half.z}, paint);
    m.Panel({0, toe + 0.004f, 0}, kUp, {cab.size.x - 0.1f, cab.size.z - 0.1f}, kCharcoal);
    m.Block({-half.x + 0.02f, toe / 2, -half.z - 0.005f}, {half.x - 0.02f, sill, -half.z + 0.1f}, paint);
    m.Mirrored([&] {
        // The side panel is at sill height behind and slopes down to the floor in front, which
        // leaves the view to the side open. It stands 0.008 outside the glass and covers its lower
        // part.
        m.ExtrudeX({{-half.z, toe / 2}, {half.z * 0.75f, toe / 2}, {half.z * 0.75f, toe}, {half.z * 0.1f, sill}, {-half.z, sill}},
                   half.x - 0.06f, half.x + 0.008f, paint);
        m.Box({half.x + 0.015f, sill - 0.1f, -half.z * 0.2f}, {0.03f, 0.035f, 0.15f}, kCharcoal);
        AddLamp(m, {half.x * 0.55f, cab.size.y - 0.03f, half.z - rake + 0.03f}, kForward, {0.15f, 0.07f});
    });
    // The 0.09 taken off the top is what the roof adds again, so the finished roof is at
    // cab.size.y, where the beacon stands.
    AddGlasshouse(m, {.width = cab.size.x, .bottom = toe, .top = cab.size.y - 0.09f, .rear = -half.z, .front = half.z,
                      .rearRake = 0.04f, .frontRake = rake, .sideRake = 0.03f, .pillar = 0.065f, .roofColor = paint});
    AddBeacon(m, {-half.x * 0.55f, cab.size.y, -half.z * 0.65f});
    // The frame's x axis points to the left, so a positive x puts the mirror on that side alone.
    m.Within({.x = kLeft}, [&] { AddMirror(m, {half.x - 0.04f, cab.size.y * 0.68f, half.z - rake}, 0.22f); });

    AddSeat(m, cab.seat());
    if (cab.steeringWheel) {
        AddSteeringWheel(m, cab.seat());
        // The width of 0.12 less than the cab's fits between the side panels, whose inner faces
        // are 0.06 inside on either side.
        AddDashboard(m, {.seat = cab.seat(), .width = cab.size.x - 0.12f, .front = half.z - rake * 0.3f, .bottom = sill});
    } else {
        AddLevers(m, cab.seat());
        // On the front pillar by the right hand, out of the way of the bucket.
        AddMonitor(m, {half.x - 0.1f, cab.seat().y + 0.16f, half.z - rake - 0.02f});
    }
    if (cab.withDriver) m.Add(*Driver(), {.origin = cab.seat()});
}

} // namespace bw::models
