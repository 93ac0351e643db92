/*
 * Builds a truck as a cab and a frame from one `TruckShape`, whose hubs, deck and lamp positions
 * the helpers share so that their parts meet. Most side parts are made once for the right and
 * mirrored, while the steering wheel, driver, exhaust and tank stay single. `AddTruck` leaves the
 * wheels to its caller; `ParkedTimberTruck` adds them at the same hubs, with a load of logs, and
 * caches the whole as one mesh.
 */
#include "content/models/machine/truck.h"

#include "content/models/machine/cabs.h"
#include "content/models/machine/fittings.h"
#include "content/models/machine/wheels.h"
#include "engine/core/containers.h"

namespace bw::models {
namespace {

using namespace palette;

// From the belt line up to the top of the glass. The belt follows from it, so a change moves the
// body's upper edge, the grille and the doors too.
constexpr float kWindowHeight = 0.86f;
constexpr float kBumperDepth = 0.1f; ///< By which it stands before the cab.
// From the truck's middle to the centre of each lengthwise rail.
constexpr float kRailOffset = 0.42f;

// Only a colour with an alpha of exactly 1 is made glossy. Any other goes through as it is, so its
// alpha survives.
Color PaintOf(const TruckShape& truck) { return truck.color.a == 1 ? Glossy(truck.color) : truck.color; }
// A cab 2.8 m high has its belt at 1.85 and the top of its glass at 2.71, which leaves 0.09 m
// below the full height.
float BeltOf(const TruckShape& truck) { return truck.cabHeight - kWindowHeight - 0.09f; }

void AddCabShell(Model& m, const TruckShape& truck) {
    const float nose = truck.front - kBumperDepth, back = truck.front - truck.cabLength, half = truck.width / 2;
    const float belt = BeltOf(truck), skirt = truck.wheelRadius * 1.85f, arch = truck.wheelRadius + 0.13f;
    const Vec3 hub = truck.hub(0);

    Profile side{{back, skirt}};
    // The angle above the horizontal at which the wheel arch comes down to the skirt. With a
    // radius of 0.5 and the hub at that height, it is asin(0.425 / 0.63), about 42 degrees. The
    // skirt may be no more than `arch` above the hub, or there is no such angle.
    const float archStart = std::asin((skirt - hub.y) / arch) * kRadToDeg;
    if (hub.z - arch > back - 0.1f) side.back().y = hub.y + arch;
    else side.push_back(Arc({hub.z, hub.y}, arch, 180 - archStart, 90, 1)[0]);
    for (const Vec2 point : Arc({hub.z, hub.y}, arch, 110, archStart, 3)) side.push_back(point);
    side.insert(side.end(), {{nose, skirt}, {nose, belt - 0.22f}, {nose - 0.05f, belt}, {back, belt}});
    m.ExtrudeX(side, -half, half, PaintOf(truck), 0.06f);

    // Covers the body's top, which shows through the windows, and lies 4 mm above it so that the
    // two do not flicker.
    m.Panel({0, belt + 0.004f, (nose + back) / 2}, kUp, {truck.width - 0.2f, nose - back - 0.25f}, kCharcoal);
    AddGlasshouse(m, {.width = truck.width - 0.06f, .bottom = belt, .top = belt + kWindowHeight, .rear = back + 0.02f,
                      .front = nose - 0.06f, .frontRake = 0.17f, .sideRake = 0.07f, .pillar = 0.1f,
                      .pillarColor = PaintOf(truck), .roofColor = PaintOf(truck)});
    // The corners behind the doors are solid, and leave a window in the middle of the back wall.
    m.Mirrored([&] {
        // The outline of a corner at one height. Its outer edge moves in by 0.07 m from bottom to
        // top, as `sideRake` does, so it stays 5 mm outside the glass all the way up. `Loft` gets
        // both outlines with their points in the same order.
        const auto plan = [&](float y, float outer) {
            return std::vector<Vec3>{{half * 0.55f, y, back + 0.01f}, {outer, y, back + 0.01f},
                                     {outer, y, back + truck.cabLength * 0.3f}, {outer - 0.1f, y, back + truck.cabLength * 0.3f}};
        };
        m.Loft(plan(belt - 0.02f, half - 0.025f), plan(belt + kWindowHeight, half - 0.095f), PaintOf(truck));
    });
}

void AddCabFace(Model& m, const TruckShape& truck) {
    const float nose = truck.front - kBumperDepth, half = truck.width / 2;
    const float belt = BeltOf(truck), bumperTop = truck.wheelRadius * 1.9f, bumperBottom = truck.wheelRadius * 0.85f;
    const float clearOfWheel = truck.hub(0).z + truck.wheelRadius + 0.12f;

    // The bumper reaches 0.2 m behind the nose, or less where the front wheel sits so far forward
    // that it would touch the tyre.
    m.Block({-half - 0.015f, bumperBottom, std::max(clearOfWheel, nose - 0.2f)}, {half + 0.015f, bumperTop, truck.front}, kCharcoal, 0.06f);
    m.Box({0, bumperBottom + 0.16f, truck.front}, {0.5f, 0.12f, 0.02f}, kOffWhite);
    // Fills the space between bumper and badge, with 0.06 m free at each end. That space shrinks
    // with large wheels or a low cab: at a radius of 0.5, `cabHeight` must be above 2.32.
    const float grilleTop = belt - 0.36f, grilleBottom = bumperTop + 0.06f;
    AddGrille(m, {0, (grilleTop + grilleBottom) / 2, nose}, kForward, {truck.width * 0.62f, grilleTop - grilleBottom}, 4, Glossy(kSteel));
    AddBadge(m, {0, belt - 0.2f, nose}, kForward, 0.2f);
    // A visor from just behind the top edge of the windscreen, sloping down and forwards over it.
    m.Beam({0, truck.cabHeight - 0.06f, nose - 0.26f}, {0, truck.cabHeight - 0.15f, nose - 0.04f}, {truck.width - 0.3f, 0.035f}, kCharcoal);

    m.Mirrored([&] {
        AddLamp(m, truck.headlamp(), kForward, {0.36f, 0.16f});
        AddLamp(m, {half - 0.2f, bumperTop + 0.2f, nose}, kForward, {0.14f, 0.1f}, kAmber);
        AddBeacon(m, {half - 0.42f, truck.cabHeight, nose - 0.62f});
    });
}

void AddCabSides(Model& m, const TruckShape& truck) {
    const float half = truck.width / 2, belt = BeltOf(truck), nose = truck.front - kBumperDepth;
    const float doorBack = truck.front - truck.cabLength * 0.72f, doorFront = nose - 0.16f;
    const Vec3 hub = truck.hub(0);
    const float stepsBack = hub.z + truck.wheelRadius + 0.14f, stepsFront = nose - 0.2f;
    m.Mirrored([&] {
        // The door is only drawn, as two dark seams that stand 4 mm off the side.
        for (const float seam : {doorBack, doorFront})
            m.Block({half, truck.deck() + 0.04f, seam}, {half + 0.004f, belt - 0.06f, seam + 0.018f}, kCharcoal);
        m.Box({half + 0.01f, belt - 0.17f, doorBack + 0.18f}, {0.03f, 0.045f, 0.18f}, kCharcoal);
        AddBadge(m, {half, (belt + truck.deck()) / 2, (doorBack + doorFront) / 2 + 0.05f}, kRight, 0.3f);
        AddMirror(m, {half - 0.06f, belt + 0.38f, nose - 0.22f}, 0.42f);
        AddMudguard(m, hub, hub, truck.wheelRadius - 0.01f, truck.tyreWidth() + 0.1f);
        // The steps take the width left between the wheel and the nose, and are dropped at 0.15 m
        // or less. A wheel at z 2.9 with a radius of 0.5 and a front at 4.2 leave 0.36 m.
        if (stepsFront > stepsBack + 0.15f)
            AddSteps(m, {half - 0.1f, truck.wheelRadius * 2, (stepsBack + stepsFront) / 2}, 2, stepsFront - stepsBack);
    });
}

void AddCabInterior(Model& m, const TruckShape& truck) {
    const Vec3 seat = truck.driverSeat();
    AddDashboard(m, {.seat = seat, .width = truck.width - 0.2f, .front = truck.front - kBumperDepth - 0.12f, .bottom = BeltOf(truck)});
    // Mirroring gives the passenger a seat too. The wheel and the driver below are added once, on
    // the driver's side.
    m.Mirrored([&] { AddSeat(m, seat); });
    AddSteeringWheel(m, seat);
    if (truck.withDriver) m.Add(*Driver(), {.origin = seat});
}

/// Axles that lie close together share one.
void AddRearMudguards(Model& m, const TruckShape& truck) {
    // Axle 0 is left out, as its guard comes with the cab. `last` moves on while the next axle is
    // closer than 3.2 radii, then the guard spans `first` to `last`. Axles must be listed from
    // front to rear, or the differences turn negative and join them wrongly. With a radius of 0.5,
    // axles at -1.6 and -2.85 share a guard, as 1.25 is below 1.6.
    for (int first = 1, last = 1; first < Count(truck.axles); first = ++last) {
        while (last + 1 < Count(truck.axles) && truck.axles[last] - truck.axles[last + 1] < truck.wheelRadius * 3.2f) ++last;
        m.Mirrored([&] { AddMudguard(m, truck.hub(last), truck.hub(first), truck.wheelRadius, truck.tyreWidth() + 0.06f); });
    }
}

/// The tank and a locker, in the longest gap between two axles.
void AddSideGear(Model& m, const TruckShape& truck) {
    float gap = 0, middle = 0;
    for (int axle = 1; axle < Count(truck.axles); ++axle) {
        // Equal gaps keep the one nearest the front. Axles at 2.9, -1.6 and -2.85 give a gap of
        // 4.5 with its middle at 0.65.
        if (truck.axles[axle - 1] - truck.axles[axle] <= gap) continue;
        gap = truck.axles[axle - 1] - truck.axles[axle];
        middle = truck.axles[axle] + gap / 2;
    }
    // Leaves 0.3 m before each tyre. With fewer than two axles the gap stays 0 and the length is
    // negative, so nothing is built.
    const float length = std::min(gap - truck.wheelRadius * 2 - 0.6f, 1.5f), radius = truck.wheelRadius * 0.6f;
    if (length < 0.4f) return;
    const Vec3 tank{truck.width / 2 - radius - 0.06f, truck.deck() - radius - 0.12f, middle};
    AddTank(m, tank, length, radius);
    // The locker takes the tank's place on the other side, and the crossbar below joins the two.
    m.Box(tank.WithX(-tank.x), {radius * 2, radius * 1.8f, length * 0.8f}, kDarkSteel);
    m.Box(tank.WithX(-tank.x - radius), {0.03f, 0.05f, 0.2f}, kChrome);
    m.Box(tank.WithX(0), {tank.x * 2, 0.1f, length * 0.6f}, kCharcoal);
}

void AddLogs(Model& m, float bottom, float rear, float front) {
    constexpr float kRadius = 0.24f;
    for (int layer = 0; layer < 3; ++layer) {
        // Layers of 4, 3 and 4 logs, each centred, so the middle ones lie in the hollows between
        // their neighbours. The centres are 0.492 m apart across and 0.42 m up, which puts
        // touching layers 0.487 m apart, just over a log's thickness.
        for (int i = 0, count = 4 - layer % 2; i < count; ++i) {
            const Vec3 end{(float(i) - float(count - 1) / 2) * kRadius * 2.05f, bottom + kRadius * (1 + 1.75f * float(layer)),
                           rear + 0.12f * float((i * 2 + layer) % 3)};
            m.Cylinder(end, end.WithZ(front), kRadius, kDarkWood.Shaded(1 + 0.12f * float((i + layer) % 3)), 8);
            // Thinner but 0.01 m longer at both ends, so pale cut wood shows inside a ring of
            // bark.
            m.Cylinder(end - kForward * 0.01f, end.WithZ(front + 0.01f), kRadius * 0.82f, kTimber, 8);
        }
    }
}

} // namespace

void AddTruckCab(Model& m, const TruckShape& truck) {
    AddCabShell(m, truck);
    AddCabFace(m, truck);
    AddCabSides(m, truck);
    AddCabInterior(m, truck);
}

void AddTruckFrame(Model& m, const TruckShape& truck) {
    const float deck = truck.deck(), cabBack = truck.front - truck.cabLength;
    const Vec3 lamps = truck.tailLamps();
    m.Mirrored([&] {
        m.Block({kRailOffset - 0.06f, deck - 0.3f, truck.rear + 0.05f}, {kRailOffset + 0.06f, deck, truck.front - 0.3f}, kCharcoal, Model::kSharp);
        AddTailLamps(m, lamps);
    });
    // One crossbar for each whole metre behind the cab, starting 0.6 m from the rear, so the last
    // stays at least 0.4 m short of the cab's back.
    m.Row(FloorToInt(cabBack - truck.rear), kForward, [&] { m.Box({0, deck - 0.14f, truck.rear + 0.6f}, {kRailOffset * 2, 0.14f, 0.1f}, kCharcoal); });
    m.Block({-kRailOffset - 0.15f, truck.wheelRadius, cabBack - 0.3f}, {kRailOffset + 0.15f, deck + 0.2f, truck.front - 0.4f}, kCharcoal);
    for (int axle = 0; axle < Count(truck.axles); ++axle) {
        AddAxle(m, truck.hub(axle));
        // Fills the height between the axle and the underside of the rail.
        m.Mirrored([&] { m.Block({kRailOffset - 0.05f, truck.wheelRadius, truck.axles[axle] - 0.3f}, {kRailOffset + 0.05f, deck - 0.3f, truck.axles[axle] + 0.3f}, kDarkSteel); });
    }

    m.Box({0, lamps.y, truck.rear + 0.06f}, {truck.width - 0.06f, 0.24f, 0.12f}, kCharcoal);
    AddHazardStripes(m, lamps.WithX(0), kBack, {truck.width - 1.15f, 0.17f}, kOffWhite, kRed);
    // Starts 0.1 m below the deck, so the extra 0.2 m puts its mouth 0.1 m above the cab's full
    // height.
    AddExhaust(m, {truck.width / 2 - 0.3f, deck - 0.1f, cabBack - 0.16f}, truck.cabHeight - deck + 0.2f);
    AddRearMudguards(m, truck);
    AddSideGear(m, truck);
}

void AddTruck(Model& m, const TruckShape& truck) {
    AddTruckCab(m, truck);
    AddTruckFrame(m, truck);
}

MeshPtr ParkedTimberTruck() {
    return Cached("parked timber truck", [](Model& m) {
        const TruckShape truck{.front = 4.2f, .rear = -4.2f, .axles = {2.9f, -1.6f, -2.85f}, .color = Repaintable(), .withDriver = false};
        AddTruck(m, truck);
        const MeshPtr wheel = Wheel(truck.wheelRadius, truck.tyreWidth());
        for (int axle = 0; axle < Count(truck.axles); ++axle) m.Mirrored([&] { m.Add(*wheel, {.origin = truck.hub(axle)}); });

        // Four crossbeams with stakes, at z 1.3, -0.4, -2.1 and -3.8. The stakes' inner faces at
        // 1.03 hold the outermost logs, which reach 0.98.
        m.Row(4, kBack * 1.7f, [&] {
            m.Box({0, truck.deck() + 0.08f, 1.3f}, {2.3f, 0.16f, 0.16f}, kRed);
            m.Mirrored([&] { m.Box({1.08f, truck.deck() + 0.9f, 1.3f}, {0.1f, 1.6f, 0.1f}, kRed); });
        });
        // The lowest logs rest on the crossbeams, whose tops are 0.16 m above the deck, so change
        // both together.
        AddLogs(m, truck.deck() + 0.16f, truck.rear - 0.1f, truck.bodyFront() - 0.05f);
        m.DarkenTowards(0, 1.2f, 0.8f);
    });
}

} // namespace bw::models
