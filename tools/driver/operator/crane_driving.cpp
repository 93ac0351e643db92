#include "driver/operator/crane_driving.h"

#include "content/town/layout.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/operator/piece_ahead.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_object.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace bw::driver {
namespace {

/// Degrees that a way turns through from one heading to the next, in the plan.
float Bend(Vec3 before, Vec3 after) {
    const float turn = Atan2Deg(after.x, after.z) - Atan2Deg(before.x, before.z);
    return std::remainder(turn, 360.0f);
}

/// The steering keys held for a share of the time that grows with how far off its aim it is, up to all of it at
/// `fullLock` degrees: a truck held on full lock swings wide and overshoots.
void SteerFor(Operator& op, float off, float deadZone, float fullLock) {
    const bool press = float(Time::Frame() % 10) < 10 * std::min(1.f, std::abs(off) / fullLock);
    op.hands.Keys("A", "D", press ? off : 0, deadZone);
}

void Stop(Operator& op, Vehicle& vehicle) {
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    BrakeToAStop(op, vehicle, 5);
}

/// Whether it is about to meet a piece that lies on the site, which it would shove aside; said once in the log.
bool PieceAhead(const Vehicle& vehicle) {
    const DragableObject* piece = LoosePieceAhead(vehicle);
    if (piece) Log::Debug("operator: the crane stops short of {}, which lies in its way", piece->object().name);
    return piece != nullptr;
}

/// Seconds after a press of the gear lever, from which the crane's moves are timed.
constexpr float kLeverSettles = 0.2f;

/// Metres from the centre of its tightest turn to its middle, with the steering on full lock; none when it has no
/// steered wheels.
float MiddlesTightestTurn(const Vehicle& carrier) {
    if (!carrier.controller) return 0;
    float steered = 0;
    int count = 0;
    for (const Wheel& wheel : carrier.controller->wheels)
        if (wheel.steer && wheel.wheelCollider) {
            steered += carrier.transform().InverseTransformPoint(wheel.wheelCollider->transform().position()).z;
            ++count;
        }
    if (count == 0) return 0;
    const float pivot = PivotBehind(carrier), base = steered / float(count) + pivot;
    const float rear = base / std::tan(carrier.controller->maxSteerAngle * kDegToRad);
    return std::hypot(rear, pivot);
}

/// Where a backing carrier stands against its track: metres off it to its right, and degrees that the way back along
/// the track turns from the way that its back faces, to its right; both as its wheels turned right swing its back.
struct OffTrack {
    float side = 0;
    float turn = 0;
    Vec3 nearest; ///< The nearest point of the track's line.
    Vec3 way;     ///< Along which the line runs, the way that it is backed along; none where the track has no length.
};

/// Where it stands against the pivot's track near the point `at`, whose way on is taken over `along` metres, as a
/// driver looks some way down the track rather than at the next metre of it.
OffTrack OffTrackAt(const Vehicle& vehicle, const std::vector<Vec3>& pivots, std::size_t at, Vec3 pivot, float along) {
    std::size_t to = at;
    while (to + 1 < pivots.size() && FlatDistance(pivots[to], pivots[at]) < along) ++to;
    const std::size_t from = to == at && at > 0 ? at - 1 : at;
    const Vec3 right = vehicle.transform().right(), back = -vehicle.transform().forward();
    const Vec3 flat = (pivots[to] - pivots[from]).WithY(0);
    if (Length(flat) <= 0) return {Dot(pivot - pivots[at], right), 0, pivots[at], {}};
    const Vec3 way = Normalized(flat);
    // Off the line through the point along that way.
    const Vec3 nearest = pivots[at] + way * Dot(pivot - pivots[at], way);
    return {Dot(pivot - nearest, right), Atan2Deg(Dot(way, right), Dot(way, back)), nearest, way};
}

/// Pulls a backing carrier that has run too far off its track forwards, back along where its pivot came from, steering
/// its pivot onto the track until it lies along it within `onTheTrack` metres, as a driver straightens a long truck
/// before backing again; at most `most` metres, and false when something held it up.
bool PullForwardOnto(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& pivots, std::size_t& passed,
                     const std::function<Vec3()>& pivot, float onTheTrack, float most) {
    constexpr float kLookAhead = 5, kLined = 3, kSpeed = 1.2f; // Metres, degrees and metres a second.
    constexpr float kFullLock = 20;                            // Degrees.
    op.Doing("straightening the crane");
    Stop(op, vehicle);
    ShiftInto(op, vehicle, false, kLeverSettles);
    const Vec3 start = vehicle.transform().position();
    HeldUp held(vehicle);
    bool stuck = false;
    op.WaitUntil(
        [&] {
            const Vec3 here = pivot();
            while (passed > 0 && FlatDistance(pivots[passed - 1], here) <= FlatDistance(pivots[passed], here)) --passed;
            const OffTrack off = OffTrackAt(vehicle, pivots, passed, here, kLookAhead);
            if (std::abs(off.side) < onTheTrack && std::abs(off.turn) < kLined) return true;
            if (FlatDistance(start, vehicle.transform().position()) > most) return true;
            if (held() || PieceAhead(vehicle)) return stuck = true;
            // For a point on the track's line a little ahead, which brings it onto the line and along it.
            const Vec3 to = off.nearest - off.way * kLookAhead - here;
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
            SteerFor(op, Atan2Deg(Dot(to, vehicle.transform().right()), Dot(to, vehicle.transform().forward())), 1,
                     kFullLock);
            return false;
        },
        60);
    Stop(op, vehicle);
    const OffTrack off = OffTrackAt(vehicle, pivots, passed, pivot(), kLookAhead);
    Log::Debug("operator: the crane pulled forward {:.1f} m{}, to {:.1f} m off its track and turned {:.0f} degrees",
               FlatDistance(start, vehicle.transform().position()), stuck ? ", held up" : "", off.side, off.turn);
    ShiftInto(op, vehicle, true, kLeverSettles);
    op.Doing("backing the crane");
    return !stuck;
}

/// Backs up along the way that it came, to its start, in reverse gear, as a truck leaves a tight place; and puts it in
/// forward gear again; false when something held it up on the way. `driven`, when given, gets the points that its
/// middle passed.
///
/// It steers the point about which it turns, between its fixed wheels, onto the track and along it. Steered by its
/// middle it would swing that the wrong way first, since turning the wheels to bring its back round swings its front
/// out, and it would leave the track altogether. Where it has run too far off all the same, as from a start beside the
/// track and turned from it, where full lock no longer brings it back, it pulls forward to straighten and backs again.
bool BackCarrierAlong(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& track, float reached = 2,
                      std::vector<Vec3>* driven = nullptr) {
    constexpr float kLookBack = 5, kLost = 3, kSpeed = 1.2f;   // Metres, and metres a second.
    // Metres that it would come off at which it straightens, before it counts as lost, and how often it straightens on
    // one way back.
    constexpr float kStraightenOff = 2 * kLost / 3;
    constexpr int kMostStraightenings = 4;
    constexpr float kCrawling = 3; // Seconds, from its start, at a crawl.
    // Within twice the reach of the end, an end that lies ahead of its pivot has been passed.
    const float passing = 2 * reached;
    constexpr float kBackingDeadZone = 2, kFullLockOff = 25;   // Degrees.
    constexpr float kTrackStep = 0.5f;                         // Metres between the points of `driven`.
    if (track.empty()) return true;
    op.Doing("backing the " + vehicle.object().name);
    ShiftInto(op, vehicle, true, kLeverSettles);
    // Where the pivot passed on the way in, from where it stands now back towards the start.
    const float behind = PivotBehind(vehicle), tightest = MiddlesTightestTurn(vehicle);
    std::vector<Vec3> pivots;
    for (std::size_t i = track.size(); i-- > 0;) {
        const Vec3 way = track[std::min(i + 1, track.size() - 1)] - track[i == 0 ? 0 : i - 1];
        const Vec3 along{way.x, 0, way.z};
        const Vec3 heading = Length(along) > 0 ? Normalized(along) : vehicle.transform().forward();
        pivots.push_back(track[i] - heading * behind);
    }
    const std::function<Vec3()> pivot = [&] {
        return vehicle.transform().position() - vehicle.transform().forward() * behind;
    };
    std::size_t passed = 0;
    // At the end, or past it: the end lies ahead of its pivot, and near or the last point of the way to it.
    const auto out = [&] {
        const Vec3 to = pivots.back() - pivot();
        const float distance = FlatDistance(pivots.back(), pivot());
        const bool ahead = Dot(to, vehicle.transform().forward()) > 0;
        return distance < reached || (ahead && (distance < passing || passed + 1 == pivots.size()));
    };
    std::optional<HeldUp> held(vehicle);
    bool stuck = false;
    int straightened = 0;
    float quick = Time::Now(); // When it last backed faster than a crawl.
    const bool arrived = op.WaitUntil(
        [&] {
            if (out()) return true;
            // About to back into a piece that lies there, it stops short, and a new way is looked for from there.
            if (PieceAhead(vehicle)) return stuck = true;
            // Pedalling at no more than a crawl, it pushes against something, though that may give a little.
            if (std::abs(vehicle.GetSpeed()) > kSpeed / 4) quick = Time::Now();
            if ((*held)() || Time::Now() - quick > kCrawling) {
                // Backed against something, it pulls clear onto its track, from where a new way is looked for.
                Log::Debug("operator: the crane is held up backing, and pulls clear");
                PullForwardOnto(op, vehicle, pivots, passed, pivot, kStraightenOff / 4, kLookBack);
                if (driven) driven->clear();
                return stuck = true;
            }
            if (driven &&
                (driven->empty() || FlatDistance(driven->back(), vehicle.transform().position()) > kTrackStep))
                driven->push_back(vehicle.transform().position());
            const Vec3 here = pivot();
            // The nearest point not yet passed; far off the track there, it has lost its way and stops.
            while (passed + 1 < pivots.size() &&
                   FlatDistance(pivots[passed + 1], here) <= FlatDistance(pivots[passed], here))
                ++passed;
            const OffTrack off = OffTrackAt(vehicle, pivots, passed, here, kLookBack);
            if (std::abs(off.side) > kLost) return stuck = true;
            // For the first point that lies far enough back: the angle to it grows both with how far off the track it
            // stands and with how far it is turned from it.
            std::size_t aim = passed;
            while (aim + 1 < pivots.size() && FlatDistance(pivots[aim], here) < kLookBack) ++aim;
            const Vec3 to = pivots[aim] - here;
            const float back = -Dot(to, vehicle.transform().forward()), side = Dot(to, vehicle.transform().right());
            const float steer = Atan2Deg(side, back);
            // Turned away from its track, it goes further off before even full lock brings it round to lie along
            // it, by as much as an arc of its tightest turn through that angle takes it aside; so far off, it would
            // sweep what lies beside its track, and steering no longer brings it back in time.
            const bool goingOff = off.side * off.turn < 0;
            const float widest = std::abs(off.side) + (goingOff ? tightest * (1 - std::cos(off.turn * kDegToRad)) : 0);
            if (widest > kStraightenOff && goingOff && straightened < kMostStraightenings) {
                ++straightened;
                Log::Debug("operator: the crane backs {:.1f} m off its track and turned {:.0f} degrees, would come {:.1f} m "
                           "off, and straightens", off.side, off.turn, widest);
                if (!PullForwardOnto(op, vehicle, pivots, passed, pivot, kStraightenOff / 4, 2 * kLookBack))
                    return stuck = true;
                held.emplace(vehicle);
                quick = Time::Now();
                // What it drove is what it backed from there: the track of a leg that it can leave by again.
                if (driven) driven->clear();
                return false;
            }
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
            // Backing up, the wheels turned right swing its back to the right.
            SteerFor(op, steer, kBackingDeadZone, kFullLockOff);
            return false;
        },
        60);
    Stop(op, vehicle);
    ShiftInto(op, vehicle, false, kLeverSettles);
    return arrived && !stuck;
}

/// Metres that it must back up straight before it can reach `point` driving forwards: none while the point lies
/// outside the circle of its tightest turn towards it. A point close beside it, such as a gate off the road that it
/// drives along, lies inside that circle, round which it would go for ever; a driver backs along the road first.
float BackingToReach(const Vehicle& vehicle, Vec3 point) {
    const float radius = ShapeOf(vehicle, 0).turnRadius, pivot = PivotBehind(vehicle);
    // The circle's middle lies abreast of the fixed wheels, to the side of the point.
    const float rear = std::sqrt(std::max(0.f, radius * radius - pivot * pivot));
    const Vec3 local = vehicle.transform().InverseTransformPoint(point);
    const float side = std::abs(local.x) - rear, ahead = local.z + pivot;
    if (std::abs(side) >= radius) return 0;
    return std::max(0.f, std::sqrt(radius * radius - side * side) - ahead);
}

/// Whether, turned only as it comes within `passing` of the corner, it would run wide into what stands for good beside
/// the roads there: a house, a wall or what is built on a site, not the traffic, which moves off. Its middle is taken
/// round the arc of its tightest turn until it faces along the next lane, and on along that while it is still out wide.
bool RunsWideInto(const CarrierShape& shape, Vec3 from, Vec3 corner, Vec3 to, float passing) {
    constexpr float kStep = 0.5f, kRunsOn = 4, kMargin = 0.3f, kHeight = 4, kAboveTheRoad = 0.3f; // Metres.
    const Vec3 in = Normalized(Vec3{corner.x - from.x, 0, corner.z - from.z});
    const float bend = Bend(in, to - corner), sign = bend < 0 ? -1.0f : 1.0f;
    const auto across = [](Vec3 facing) { return Vec3{facing.z, 0, -facing.x}; };
    const Vec3 start = corner - in * passing, middle = start + across(in) * (sign * shape.turnRadius);
    const float reach = shape.turnRadius + passing + std::max(shape.ahead, shape.behind) + kRunsOn;
    const Vec3 over = corner.WithY(town::kGroundHeight + kAboveTheRoad + kHeight / 2);
    DrivingRoom room;
    for (const Ref<Collider>& collider : Physics::OverlapBox({over, Quat{}}, {reach, kHeight / 2, reach},
                                                             {layers::kDefault, layers::kBuilding}, Triggers::Ignore))
        if (collider) room.around.push_back(collider->bounds());
    if (room.around.empty()) return false;
    const float arc = std::abs(bend) * kDegToRad * shape.turnRadius;
    for (float along = 0; along <= arc + kRunsOn; along += kStep) {
        const float turned = std::min(along, arc) / shape.turnRadius * kRadToDeg;
        const Vec3 facing = Quat::Yaw(sign * turned) * in;
        const Vec3 at = middle - across(facing) * (sign * shape.turnRadius) + facing * std::max(0.f, along - arc);
        if (!room.Clear(Placing{at, facing}, shape, shape.bodyHalfWidth + kMargin, false)) return true;
    }
    return false;
}

/// What a driver does with a long truck whose next point has come to lie inside the circle of its tightest turn, as a
/// gate beside it that it has run past: backs up with the wheels turned away from the point, which swings its front
/// round towards it, until the point lies ahead enough to drive to, or something holds it up.
void BackRound(Operator& op, Vehicle& vehicle, Vec3 point) {
    constexpr float kAheadEnough = 30, kSpeed = 1.2f, kMostSeconds = 30; // Degrees, metres a second and seconds.
    op.Doing("backing the crane round");
    Stop(op, vehicle);
    ShiftInto(op, vehicle, true, kLeverSettles);
    HeldUp held(vehicle);
    op.WaitUntil(
        [&] {
            const float off = BearingTo(vehicle, point);
            if (std::abs(off) < kAheadEnough || held()) return true;
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
            op.hands.Keys("A", "D", -off, 0);
            return false;
        },
        kMostSeconds);
    Stop(op, vehicle);
    ShiftInto(op, vehicle, false, kLeverSettles);
    op.Doing("driving the crane along the roads");
}

} // namespace

void DriveCarrierThrough(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points) {
    op.Doing("driving the crane along the roads");
    ShiftInto(op, vehicle, false, kLeverSettles);
    constexpr float kArrived = 0.8f, kPassing = 3.5f, kNearBy = 4, kSlowFrom = 8; // Metres.
    constexpr float kCruise = 7, kBend = 2.5f, kCreep = 0.8f;                     // Metres a second.
    constexpr float kCorner = 40, kCornerNear = 20;                               // Degrees, and metres.
    constexpr float kBrakeAbove = 1;                                              // Metres a second.
    constexpr float kLookAhead = 6, kPassedWithin = 10;                           // Metres.
    constexpr float kFullLock = 20;                                               // Degrees.
    constexpr float kTurnIn = 0.6f; // Of the way along each lane that an arc of its tightest turn takes.
    const CarrierShape shape = ShapeOf(vehicle, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        const bool last = i + 1 == points.size();
        // It slows down before a crossroads where it turns, or it runs wide of the corner and off the road.
        const Vec3 from = i > 0 ? points[i - 1] : vehicle.transform().position();
        const float bend = last ? 0 : std::abs(Bend(point - from, points[i + 1] - point));
        const bool corner = bend > kCorner;
        // Turned only at the corner, it runs wide by most of its tightest turn. Where that would take it into a house
        // beside the road, it turns in before the corner by part of what an arc of that turn from lane to lane takes:
        // turned in by all of it, its inner side and its back wheels cut across the kerb. Elsewhere it turns at the
        // corner, where it has room to run wide.
        float passing = last ? kArrived : kPassing;
        if (corner && RunsWideInto(shape, from, point, points[i + 1], kPassing)) {
            const float turnIn = kTurnIn * shape.turnRadius * std::tan(bend / 2 * kDegToRad);
            passing =
                std::max(kPassing, std::min({turnIn, FlatDistance(from, point), FlatDistance(point, points[i + 1])}));
            Log::Debug("operator: the crane turns in {:.1f} m before the corner at {:.0f}, {:.0f}", passing, point.x,
                       point.z);
        }
        const float radius = MiddlesTightestTurn(vehicle);
        if (last) {
            if (const float backing = BackingToReach(vehicle, point); backing > 0) {
                constexpr float kRoomToSpare = 2; // Metres.
                Stop(op, vehicle);
                op.Doing("backing the crane to make the turn");
                BackUp(op, vehicle, backing + kRoomToSpare);
                op.Doing("driving the crane along the roads");
            }
        }
        // It keeps to the line from the last point as a driver keeps to a lane, steering at a point a little ahead on
        // it: a carrier that makes straight for each point runs wide, and circles round one that is close by.
        const Vec3 lane{point.x - from.x, 0, point.z - from.z};
        const float laneLength = Length(lane);
        const auto along = [&] { return Dot(vehicle.transform().position() - from, lane / laneLength); };
        const auto aim = [&] {
            if (i == 0 || laneLength < kLookAhead) return point;
            const float at = along();
            return at + kLookAhead >= laneLength ? point : from + lane / laneLength * std::max(0.0f, at + kLookAhead);
        };
        int backedRound = 0;
        const bool arrived = op.WaitUntil(
            [&] {
                const float distance = driver::PlanDistance(vehicle, point), off = BearingTo(vehicle, aim());
                const float offPoint = BearingTo(vehicle, point);
                const bool behind = std::abs(offPoint) > 90;
                if (distance < passing || (distance < kNearBy && behind)) return true;
                // Inside the circle of its tightest turn, with the point abeam or behind, it would circle round it.
                constexpr int kMostBacks = 3;
                const bool inCircle = distance < 2 * radius * std::abs(std::sin(offPoint * kDegToRad));
                if (inCircle && behind && backedRound < kMostBacks) {
                    ++backedRound;
                    BackRound(op, vehicle, point);
                    return false;
                }
                // A point on the way that it has come abreast of is passed, though a wide bend took it a little off.
                if (!last && i > 0 && laneLength > 0 && along() >= laneLength && distance < kPassedWithin) return true;
                // It comes to the end as to a corner, slowly enough to stop there.
                const bool slowing = (corner || last) && distance < kCornerNear;
                const float limit = last && distance < kSlowFrom    ? kCreep
                                    : std::abs(off) > 15 || slowing ? kBend
                                                                    : kCruise;
                op.hands.Key("W", std::abs(vehicle.GetSpeed()) < limit);
                // A heavy carrier rolls on far: it brakes down to the speed of a bend, and creeps the last metres.
                op.hands.Key("S", std::abs(vehicle.GetSpeed()) > limit + kBrakeAbove);
                // In proportion, or it weaves about the lane as the wheels take a moment to turn.
                SteerFor(op, off, 1, kFullLock);
                return false;
            },
            120);
        if (!arrived) throw CommandError("the crane got stuck on the road");
    }
    Stop(op, vehicle);
}

void DriveCarrierToSite(Operator& op, Vehicle& carrier, const OnMapArea& site, Vec3 gate) {
    // A long truck that a driver would steer from its bay straight for the gate, across the row beside it, he first
    // pulls straight out of the bay, clear of its neighbours, or else leaves the base by a way planned round them.
    if (WayOutCutsThroughTheBays(carrier) && (!PullOutOfItsBayAhead(op, carrier) || WayOutCutsThroughTheBays(carrier)))
        DriveOutOfTheBase(op, carrier);
    std::vector<Vec3> road = RouteToSite(carrier, site);
    road.push_back(gate);
    DriveCarrierThrough(op, carrier, road);
}

CarrierShape ShapeOf(const Vehicle& carrier, float axisBehind) {
    constexpr float kRoomToTurn = 1.1f; // Times its tightest turn, for the steering is not turned at once.
    CarrierShape shape;
    shape.axisBehind = axisBehind;
    // Its length is what it shows, a boom that reaches out over its cab and all; and its width too, the outriggers'
    // beams, which stand out beyond its wheels low enough to meet a raised ground beside its way.
    const Transform& frame = carrier.transform();
    float first = -kInfinity, last = kInfinity, side = 0;
    for (const Ref<MeshRenderer>& part : carrier.object().GetAllInChildren<MeshRenderer>()) {
        if (!part->mesh) continue;
        for (const Vec3 corner : part->mesh->bounds().Corners()) {
            const Vec3 local = frame.InverseTransformPoint(part->transform().TransformPoint(corner));
            first = std::max(first, local.z);
            last = std::min(last, local.z);
            side = std::max(side, std::abs(local.x));
        }
    }
    if (first > last) {
        shape.ahead = first;
        shape.behind = -last;
        shape.bodyHalfWidth = std::max(shape.halfWidth, side);
    }
    if (const float tightest = MiddlesTightestTurn(carrier); tightest > 0) shape.turnRadius = kRoomToTurn * tightest;
    return shape;
}

Driven DriveLeg(Operator& op, Vehicle& carrier, const Leg& planned) {
    if (planned.reverse) {
        // Backed along its points from the first to the last: the track that it would have left driving out.
        std::vector<Vec3> track(planned.points.rbegin(), planned.points.rend());
        constexpr float kIntoThePlace = 0.8f; // Metres.
        Driven driven{{{}, true}};
        driven.arrived = BackCarrierAlong(op, carrier, track, kIntoThePlace, &driven.leg.points);
        driven.leg.points.push_back(carrier.transform().position());
        return driven;
    }
    constexpr float kArrived = 0.8f, kOvershot = 2, kSlowFrom = 8, kTrackStep = 0.5f, kLost = 3; // Metres.
    constexpr float kOnSite = 2.5f, kBend = 1.5f, kCreep = 0.8f, kBrakeAbove = 1;      // Metres a second.
    constexpr float kSharp = 15, kFullLock = 20;                                       // Degrees.
    op.Doing("driving the " + carrier.object().name + " to its place");
    ShiftInto(op, carrier, false, kLeverSettles);
    Driven driven{{{carrier.transform().position()}, false}};
    const std::vector<Vec3>& line = planned.points;
    const float total = LineLength(line);
    float progress = 0;
    HeldUp held(carrier);
    bool stuck = false;
    driven.arrived = op.WaitUntil(
        [&] {
            float offLine = 0;
            const Vec3 here = carrier.transform().position(), aim = AimOnLine(line, here, progress, &offLine);
            if (FlatDistance(driven.leg.points.back(), here) > kTrackStep) driven.leg.points.push_back(here);
            if (held() || offLine > kLost || PieceAhead(carrier)) return stuck = true;
            const float left = driver::PlanDistance(carrier, line.back());
            // At the end of the line, or past it, though off to the side: then it is planned on from where it stands.
            if (progress >= total - kArrived && left < kArrived) return true;
            // Past it, near its end: a leg that comes round in a loop passes close behind its end as it begins.
            const bool nearTheEnd = total - progress < 2 * kOvershot;
            if (nearTheEnd && left < kOvershot && std::abs(BearingTo(carrier, line.back())) > 90) return true;
            if (progress >= total) return true;
            const float off = BearingTo(carrier, aim);
            const float limit = left < kSlowFrom ? kCreep : std::abs(off) > kSharp ? kBend : kOnSite;
            op.hands.Key("W", std::abs(carrier.GetSpeed()) < limit);
            op.hands.Key("S", std::abs(carrier.GetSpeed()) > limit + kBrakeAbove);
            SteerFor(op, off, 1, kFullLock);
            return false;
        },
        120) && !stuck;
    Stop(op, carrier);
    return driven;
}

std::vector<Leg> WayBack(const std::vector<Leg>& way, std::size_t keep) {
    std::vector<Leg> back;
    for (std::size_t i = way.size(); i-- > keep;)
        back.push_back({{way[i].points.rbegin(), way[i].points.rend()}, !way[i].reverse});
    return back;
}

} // namespace bw::driver
