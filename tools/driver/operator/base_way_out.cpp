#include "driver/operator/clear_lot.h"

#include "content/town/layout.h"
#include "driver/operator/carrier_way.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <optional>

namespace bw::driver {
namespace {

constexpr float kBodyMargin = 0.3f; ///< Metres that a body backed along a bay keeps off its neighbours.
/// Metres along the bay by which a machine parked in it may stand off its middle: its straight moves are of two.
constexpr float kAlongTheBay = 1;

Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }

Placing StandingOf(const Vehicle& vehicle) {
    return {vehicle.transform().position(), Flat(vehicle.transform().forward())};
}

/// Whether the leg ended where the plan had it, and facing as the plan did: else the rest is planned again.
bool OnPlan(const Leg& leg, const Driven& drove, const Vehicle& vehicle) {
    constexpr float kWellOff = 1.2f, kWellTurned = 12; // Metres, and degrees.
    const Vec3 end = leg.points.back(), before = leg.points[leg.points.size() - 2];
    const Vec3 planned = Flat(leg.reverse ? before - end : end - before);
    return drove.arrived && FlatDistance(end, vehicle.transform().position()) < kWellOff &&
           Angle(planned, Flat(vehicle.transform().forward())) < kWellTurned;
}

enum class Planned { There, NoWay, NotThere };

/// Drives the machine about the base by a planned way, round what is parked there as it stands, until it stands as
/// `placeOf` asks, looking again from where it stands whenever it has come off its plan. `lastLeg` may change the
/// way's last leg before it is driven.
Planned DriveByPlannedWay(Operator& op, Vehicle& vehicle, const CarrierShape& shape,
                          const std::function<int(Placing)>& placeOf,
                          const std::function<Leg(const Leg&, const DrivingRoom&)>& lastLeg = {}) {
    constexpr int kMostLooks = 8;
    for (int look = 0; look < kMostLooks; ++look) {
        if (placeOf(StandingOf(vehicle)) == 0) return Planned::There;
        const DrivingRoom room = BaseRoom(vehicle);
        const std::optional<Way> way = FindWays({{StandingOf(vehicle), 0}}, shape, room, 1, placeOf).front();
        if (!way || way->legs.empty()) return Planned::NoWay;
        std::vector<Leg> legs = way->legs;
        if (lastLeg) legs.back() = lastLeg(legs.back(), room);
        for (const Leg& leg : legs)
            if (const Driven drove = DriveLeg(op, vehicle, leg); !OnPlan(leg, drove, vehicle)) {
                Log::Debug("operator: the {} stands off where its leg ended, and looks for its way again",
                           vehicle.object().name);
                break;
            }
    }
    return placeOf(StandingOf(vehicle)) == 0 ? Planned::There : Planned::NotThere;
}

constexpr float kStep = 0.5f; ///< Metres between the points of a leg made here.

/// Straight from `from` to `to`.
Leg Straight(Vec3 from, Vec3 to, bool reverse) {
    const Vec3 end = to.WithY(from.y);
    const float length = FlatDistance(from, end);
    Leg leg{{from}, reverse};
    for (float at = kStep; at < length; at += kStep) leg.points.push_back(from + (end - from) * (at / length));
    leg.points.push_back(end);
    return leg;
}

/// From `from` to `to` on the bay's middle line, as a driver steers into or out of a bay: pulling forward, onto the
/// line from where he stands a little to one side of it, and along it; backing, where he cannot steer so sharply onto a
/// line to one side of him, straight from where he stands.
Leg OntoTheLine(Vec3 from, Vec3 to, bool reverse, const Transform& bay) {
    if (reverse) return Straight(from, to, true);
    const Vec3 along = Flat(bay.forward()), end = to.WithY(from.y);
    Leg leg = Straight(end + along * Dot(from - end, along), end, false);
    leg.points.front() = from;
    return leg;
}

/// Whether the machine's body keeps `margin` metres off its neighbours all along the leg's line, past where it begins,
/// facing along the line.
bool BodyClearAlong(const Leg& leg, const CarrierShape& shape, const DrivingRoom& room, float margin = kBodyMargin) {
    if (leg.points.size() < 3) return true;
    const Vec3 line = Flat(leg.points.back() - leg.points[1]), facing = leg.reverse ? -line : line;
    return std::all_of(leg.points.begin() + 1, leg.points.end(), [&](Vec3 point) {
        return room.Clear(Placing{point, facing}, shape, 0) && room.BodyClear({point, facing}, shape, margin);
    });
}

/// The margin that its body keeps where it stands, down to none beyond its wheels: parked close beside a neighbour,
/// with its outriggers' beams over the bay's line, it may move so long as it comes no closer.
float MarginAt(Placing placing, const CarrierShape& shape, const DrivingRoom& room) {
    constexpr float kFiner = 0.1f; // Metres.
    float margin = kBodyMargin;
    while (margin > shape.halfWidth - shape.bodyHalfWidth && !room.BodyClear(placing, shape, margin)) margin -= kFiner;
    return margin;
}

/// A straight leg into or along the bay, aimed instead at the bay's middle on its middle line: ways are planned on a
/// coarser grid than a bay's width leaves room for. Kept as planned when it turns, or when the machine's body would not
/// keep clear of its neighbours along the line.
Leg AlongTheBay(const Leg& leg, const Transform& bay, const CarrierShape& shape, const DrivingRoom& room) {
    constexpr float kStraight = 0.99f; // Of the leg's ends' line, on its first part and along the bay.
    if (leg.points.size() < 2) return leg;
    const Vec3 first = Flat(leg.points[1] - leg.points.front()), whole = Flat(leg.points.back() - leg.points.front());
    if (Dot(first, whole) < kStraight || std::abs(Dot(whole, Flat(bay.forward()))) < kStraight) return leg;
    const Leg aimed = OntoTheLine(leg.points.front(), bay.position(), leg.reverse, bay);
    return BodyClearAlong(aimed, shape, room) ? aimed : leg;
}

/// Where a driver who finds no way to turn into the bay lines up with it: out in the open beyond one of its ends, all
/// of his truck clear of the bay, facing along it and within the bay's width of its middle line, from where he comes in
/// along that line, with a long run in which to come onto it. The leg from there to the bay's middle, as `OntoTheLine`
/// makes it; none when it does not stand so, or its body would not keep clear along the bay's middle line. A turn into
/// a bay at the end of a row swings the long front out over the fence beside it, and a neighbour parked askew leaves no
/// room for one that comes in off the middle line, to be straightened in the bay.
std::optional<Leg> LeadIn(Placing placing, const Transform& bay, const CarrierShape& shape, const DrivingRoom& room) {
    const float square = std::cos(kFacingStep / 2 * kDegToRad);
    const Vec3 along = Flat(bay.forward()), across{along.z, 0, -along.x}, off = placing.at - bay.position();
    // The way along the bay towards its middle, and how far it faces that way.
    const Vec3 in = Dot(off, along) < 0 ? along : -along;
    const float facing = Dot(placing.facing, in);
    const float nearEnd = facing > 0 ? shape.ahead : shape.behind;
    if (std::abs(facing) < square || std::abs(Dot(off, across)) > bay.localScale().x / 2 ||
        -Dot(off, in) - nearEnd < bay.localScale().z / 2)
        return std::nullopt;
    Leg leg = OntoTheLine(placing.at, bay.position(), facing < 0, bay);
    if (!BodyClearAlong(leg, shape, room)) return std::nullopt;
    return leg;
}

/// Whether it stands in the bay as a driver parks: its middle by the bay's, near enough square to the bay, and its
/// wheels within the bay's lines.
bool Parked(Placing placing, const Transform& bay, const CarrierShape& shape) {
    constexpr float kSquare = 5; // Degrees.
    const Vec3 along = Flat(bay.forward()), across{along.z, 0, -along.x}, side{placing.facing.z, 0, -placing.facing.x};
    if (std::min(Angle(placing.facing, along), Angle(placing.facing, -along)) > kSquare) return false;
    if (std::abs(Dot(placing.at - bay.position(), along)) > kAlongTheBay) return false;
    for (const float end : {-shape.behind, shape.ahead})
        for (const float wheels : {-shape.halfWidth, shape.halfWidth}) {
            const Vec3 corner = placing.at + placing.facing * end + side * wheels;
            if (std::abs(Dot(corner - bay.position(), across)) > bay.localScale().x / 2) return false;
        }
    return true;
}

/// Out of the bay into the lane by the bay's length, as a driver who has parked askew pulls out to come in again.
/// False, and it stays, when its body would not keep clear of its neighbours so.
bool PullOut(Operator& op, Vehicle& vehicle, const Transform& bay, const CarrierShape& shape) {
    const Vec3 towardsTheLane = Flat(InFrontOfBay(Base(), bay) - bay.position());
    const bool forward = Dot(StandingOf(vehicle).facing, towardsTheLane) > 0;
    // Backing out, it keeps to the line along the bay from where it stands, for it cannot steer onto one to a side of
    // it so sharply.
    const Vec3 here = vehicle.transform().position(), out = towardsTheLane * bay.localScale().z;
    const Leg pull = forward ? OntoTheLine(here, bay.position() + out, false, bay) : Straight(here, here + out, true);
    const DrivingRoom room = BaseRoom(vehicle);
    if (!BodyClearAlong(pull, shape, room, MarginAt(StandingOf(vehicle), shape, room))) return false;
    op.Doing("pulling the " + vehicle.object().name + " out of its bay to straighten it");
    DriveLeg(op, vehicle, pull);
    return true;
}

/// Back into the bay from the lane, onto its middle line to its middle, where its body keeps clear along that line.
bool ComeBackIn(Operator& op, Vehicle& vehicle, const Transform& bay, const CarrierShape& shape) {
    const bool forward = Dot(StandingOf(vehicle).facing, bay.position() - vehicle.transform().position()) > 0;
    const Leg in = OntoTheLine(vehicle.transform().position(), bay.position(), !forward, bay);
    if (!BodyClearAlong(in, shape, BaseRoom(vehicle))) return false;
    return DriveLeg(op, vehicle, in).arrived;
}

/// Out into the open beyond an end of the bay by a planned way, lined up with the bay there, and in along the bay's
/// middle line; false when it finds no way to stand so.
bool LineUpAndComeIn(Operator& op, Vehicle& vehicle, const Transform& bay, const CarrierShape& shape) {
    // What stands about it does not move while it lines up.
    const DrivingRoom room = BaseRoom(vehicle);
    const auto linedUp = [&](Placing placing) { return LeadIn(placing, bay, shape, room) ? 0 : -1; };
    op.Doing("lining the " + vehicle.object().name + " up with its bay");
    if (DriveByPlannedWay(op, vehicle, shape, linedUp) != Planned::There) return false;
    const std::optional<Leg> in = LeadIn(StandingOf(vehicle), bay, shape, room);
    if (!in) return false;
    op.Doing("bringing the " + vehicle.object().name + " in along its bay's middle line");
    DriveLeg(op, vehicle, *in);
    return true;
}

} // namespace

bool PullOutOfItsBayAhead(Operator& op, Vehicle& vehicle) {
    const Ref<MainBase> yard = FindFirst<MainBase>();
    if (!yard || !yard->vsp) return false;
    const Vec3 here = vehicle.transform().position();
    const Transform* bay = nullptr;
    for (const Ref<Transform>& spot : yard->vsp->vehiclesSpawnPoints)
        if (spot && (!bay || FlatDistance(spot->position(), here) < FlatDistance(bay->position(), here)))
            bay = spot.get();
    if (!bay || FlatDistance(bay->position(), here) > bay->localScale().z / 2) return false;
    // Its back just clear of the bay's end ahead of it, and as far off the bay's middle line towards the base's middle
    // as its body keeps clear of its neighbour: a long truck's tail swings out as it turns, and in a bay by the fence
    // it would swing over the fence.
    constexpr float kAsideStep = 0.25f; // Metres.
    const CarrierShape shape = ShapeOf(vehicle, 0);
    const Vec3 facing = StandingOf(vehicle).facing, along = Flat(bay->forward());
    const Vec3 ahead = Dot(facing, along) > 0 ? along : -along;
    const Vec3 across = Flat(Base().ToWorld({}) - bay->position()), side{along.z, 0, -along.x};
    const Vec3 inwards = Dot(across, side) > 0 ? side : -side;
    const Vec3 out = bay->position() + ahead * (bay->localScale().z / 2 + shape.behind + kBodyMargin);
    const DrivingRoom room = BaseRoom(vehicle);
    const float margin = MarginAt(StandingOf(vehicle), shape, room);
    for (float aside = bay->localScale().x / 2 - shape.halfWidth; aside >= 0; aside -= kAsideStep) {
        const Leg pull = OntoTheLine(here, out + inwards * aside, false, *bay);
        if (!BodyClearAlong(pull, shape, room, margin)) continue;
        op.Doing("pulling the " + vehicle.object().name + " out of its bay");
        return DriveLeg(op, vehicle, pull).arrived;
    }
    return false;
}

void DriveOutOfTheBase(Operator& op, Vehicle& vehicle) {
    // Out through the gate: its front a little beyond the fence, near the gate's middle, where it faces the road.
    constexpr float kBeyondTheFence = 1, kInTheGate = 3; // Metres.
    const town::Place& base = Base();
    const CarrierShape shape = ShapeOf(vehicle, 0);
    const auto out = [&](Placing placing) {
        const Vec3 local = base.ToLocal(placing.at + placing.facing * shape.ahead);
        return std::abs(local.x) < kInTheGate && local.z > base.size.y / 2 + kBeyondTheFence + shape.ahead ? 0 : -1;
    };
    op.Doing("driving the " + vehicle.object().name + " out of the base");
    switch (DriveByPlannedWay(op, vehicle, shape, out)) {
    case Planned::There: return;
    case Planned::NoWay: throw CommandError("the " + vehicle.object().name + " finds no way out of the base");
    case Planned::NotThere: throw CommandError("the " + vehicle.object().name + " cannot get out of the base");
    }
}

void ParkInBay(Operator& op, Vehicle& vehicle, const Transform& bay) {
    // The way ends along the bay, as near as a way can be planned, for ways turn by whole steps, and one that comes in
    // through the gate, along the bays, has its steps along them; with its middle by the bay's along it, and within the
    // bay to either side. Its last leg, straight along the bay, is aimed onto the bay's middle line.
    const float square = std::cos(kFacingStep / 2 * kDegToRad);
    const CarrierShape shape = ShapeOf(vehicle, 0);
    const Vec3 along = Flat(bay.forward()), across{along.z, 0, -along.x};
    const float aside = bay.localScale().x / 2;
    const auto inTheBay = [&](Placing placing) {
        const Vec3 off = placing.at - bay.position();
        return std::abs(Dot(off, along)) < kAlongTheBay && std::abs(Dot(off, across)) < aside &&
                       std::abs(Dot(placing.facing, along)) > square
                   ? 0
                   : -1;
    };
    const auto ontoTheMiddle = [&](const Leg& leg, const DrivingRoom& room) {
        return AlongTheBay(leg, bay, shape, room);
    };
    const auto report = [&] {
        const Vec3 off = vehicle.transform().position() - bay.position();
        const Vec3 facing = StandingOf(vehicle).facing;
        Log::Debug(
            "operator: the {} stands {:.1f} m along and {:.1f} m across off its bay's middle, turned {:.0f} degrees",
            vehicle.object().name, Dot(off, along), Dot(off, across),
            std::min(Angle(facing, along), Angle(facing, -along)));
        return off;
    };
    const auto comeIn = [&] {
        op.Doing("parking the " + vehicle.object().name + " in its bay");
        switch (DriveByPlannedWay(op, vehicle, shape, inTheBay, ontoTheMiddle)) {
        case Planned::There: return;
        case Planned::NoWay: {
            // Come into the bay but standing too close to what is beside it to plan from there, it straightens there.
            const Vec3 off = report();
            const Vec2 half{bay.localScale().x / 2, bay.localScale().z / 2};
            if (std::abs(Dot(off, across)) <= half.x && std::abs(Dot(off, along)) <= half.y) return;
            if (!LineUpAndComeIn(op, vehicle, bay, shape))
                throw CommandError("the " + vehicle.object().name + " finds no way into its bay");
            return;
        }
        case Planned::NotThere: throw CommandError("the " + vehicle.object().name + " cannot get into its bay");
        }
    };
    comeIn();
    constexpr int kMostTries = 3;
    for (int tries = 0; !Parked(StandingOf(vehicle), bay, shape); ++tries) {
        report();
        if (tries == kMostTries || !PullOut(op, vehicle, bay, shape)) {
            Log::Debug("operator: the {} is left askew in its bay, with no room to straighten", vehicle.object().name);
            return;
        }
        if (!ComeBackIn(op, vehicle, bay, shape)) comeIn();
    }
}

} // namespace bw::driver
