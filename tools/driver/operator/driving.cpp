#include "driver/operator/driving.h"

#include "content/town/layout.h"
#include "content/town/places.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/operator.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/forklift/forklift.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

#include <optional>
#include <queue>

namespace bw::driver {
namespace {

constexpr float kPivotAngle = 35;      ///< Degrees off the way beyond which it stops and turns on the spot.
constexpr float kSteerDeadZone = 4;    ///< Degrees within which it drives straight.
constexpr float kSlowDownAt = 8;       ///< Metres before the last point within which it only creeps.
constexpr float kLegSeconds = 240;     ///< Of game time, for one leg before it counts as stuck.
constexpr float kBackOffWhenStuck = 6; ///< Metres.

float Yaw(Vec3 direction) { return Atan2Deg(direction.x, direction.z); }

float WrapDegrees(float angle) {
    angle = std::fmod(angle + 180, 360.0f);
    return (angle < 0 ? angle + 360 : angle) - 180;
}

int NearestNode(const town::Layout& layout, Vec3 point) {
    int best = -1;
    float nearest = kInfinity;
    for (int i = 0; i < Count(layout.nodes); ++i) {
        const Vec3 d = layout.nodes[i].position - point;
        if (const float distance = d.x * d.x + d.z * d.z; distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

/// In the plan, metres from the point to the street's centre line.
float DistanceToStreet(const town::Layout& layout, const town::Street& street, Vec3 point) {
    const Vec3 a = layout.nodes[std::size_t(street.from)].position, b = layout.nodes[std::size_t(street.to)].position;
    const Vec3 along{b.x - a.x, 0, b.z - a.z}, off{point.x - a.x, 0, point.z - a.z};
    const float length2 = Dot(along, along);
    const float t = length2 > 0 ? std::clamp(Dot(off, along) / length2, 0.0f, 1.0f) : 0.0f;
    return Length(off - along * t);
}

/// The street that the point lies on or nearest, if any.
const town::Street* NearestStreet(const town::Layout& layout, Vec3 point) {
    const town::Street* best = nullptr;
    float nearest = kInfinity;
    for (const town::Street& street : layout.streets)
        if (const float distance = DistanceToStreet(layout, street, point); distance < nearest) {
            nearest = distance;
            best = &street;
        }
    return best;
}

constexpr float kOutOfTheBay = 8; // Metres.

/// Whether the vehicle stands in a bay of the place head first: bays lie along the place's depth, and are entered from
/// the place's middle, so such a vehicle faces away from it.
bool HeadFirstInBay(const Vehicle& vehicle, const town::Place& place) {
    const Vec3 at = place.ToLocal(vehicle.transform().position());
    const Vec3 facing = place.ToLocal(vehicle.transform().position() + vehicle.transform().forward()) - at;
    constexpr float kAlongDepth = 0.7f; // Of the heading, along the place's depth.
    return std::abs(facing.z) > kAlongDepth && facing.z * at.z > 0;
}

const town::Place* PlaceHolding(Vec3 point) {
    for (const town::Place& place : town::Layout::Get().places)
        if (place.Contains(point)) return &place;
    return nullptr;
}

/// The base's parking bay that the vehicle stands in, or has just backed out of: the nearest, if one is so near.
Ref<Transform> BayOf(const Vehicle& vehicle) {
    const Ref<MainBase> base = FindFirst<MainBase>();
    if (!base || !base->vsp) return nullptr;
    Ref<Transform> nearest;
    float distance = town::kParkingBaySize.y;
    for (const Ref<Transform>& bay : base->vsp->vehiclesSpawnPoints)
        if (bay && PlanDistance(vehicle, bay->position()) < distance) {
            distance = PlanDistance(vehicle, bay->position());
            nearest = bay;
        }
    return nearest;
}

/// Whether something stands in the base's parking bay, about its middle.
bool Taken(const town::Place& base, const Transform& bay) {
    const Vec3 middle = base.ToLocal(bay.position()), half = bay.localScale() / 2;
    for (const Ref<Vehicle>& vehicle : FindAll<Vehicle>())
        if (const Vec3 at = base.ToLocal(vehicle->transform().position());
            std::abs(at.x - middle.x) < half.x && std::abs(at.z - middle.z) < half.z)
            return true;
    return false;
}

/// Whether the straight way between the points passes over a parking bay of the base other than `own` that something
/// stands in, or so near one that a machine would touch it.
bool CrossesTheBays(const town::Place& base, const Transform& own, Vec3 from, Vec3 to) {
    const Ref<MainBase> yard = FindFirst<MainBase>();
    if (!yard || !yard->vsp) return false;
    constexpr float kStep = 0.5f, kMargin = 1.5f; // Metres along the way, and beside a bay.
    const Vec3 a = base.ToLocal(from), b = base.ToLocal(to);
    const int steps = std::max(1, int(Length(b - a) / kStep));
    for (const Ref<Transform>& bay : yard->vsp->vehiclesSpawnPoints) {
        if (!bay || bay.get() == &own || !Taken(base, *bay)) continue;
        const Vec3 middle = base.ToLocal(bay->position()), half = bay->localScale() / 2;
        for (int i = 0; i <= steps; ++i) {
            const Vec3 at = a + (b - a) * (float(i) / float(steps));
            if (std::abs(at.x - middle.x) < half.x + kMargin && std::abs(at.z - middle.z) < half.z + kMargin)
                return true;
        }
    }
    return false;
}

Vec3 GateInside(const town::Place& place) { return place.ToWorld({0, 0, place.size.y / 2 - 6}); }

/// The middle of the lane between the base's rows in front of the vehicle's bay, when a straight way from its bay to
/// the gate would cut through what is parked in the row between; such a machine leaves by that lane. Only one on
/// tracks, which turns on the spot at the lane's corners: one on wheels turns too wide for them, as on the way home.
std::optional<Vec3> LaneOutOfTheBase(const Vehicle& vehicle, const town::Place& place) {
    const bool onTracks = vehicle.controller && vehicle.controller->isCaterpillarTrack;
    if (place.kind != town::Place::Kind::Base || !onTracks) return std::nullopt;
    const Ref<Transform> bay = BayOf(vehicle);
    if (!bay) return std::nullopt;
    const Vec3 lane = InFrontOfBay(place, *bay);
    if (!CrossesTheBays(place, *bay, lane, GateInside(place))) return std::nullopt;
    return lane;
}

/// Out of its parking bay the way that it faces, unless it was driven in head first and has backed out, and through
/// the gate of the place that it stands in, if any: places are fenced.
std::vector<Vec3> WayOut(const Vehicle& vehicle) {
    const Vec3 from = vehicle.transform().position();
    const town::Place* place = PlaceHolding(from);
    if (!place) return {};
    std::vector<Vec3> way;
    if (const std::optional<Vec3> lane = LaneOutOfTheBase(vehicle, *place)) {
        way = {*lane, place->ToWorld({0, 0, place->ToLocal(*lane).z})};
    } else if (!HeadFirstInBay(vehicle, *place)) {
        way.push_back(from + vehicle.transform().forward() * kOutOfTheBay);
    }
    way.push_back(GateInside(*place));
    way.push_back(place->ToWorld({0, 0, place->size.y / 2 + 6}));
    return way;
}

/// A machine that was driven into its bay head first backs out of it before it makes for the gate, as a driver does:
/// into the middle of the lane between the rows when it leaves by that lane.
void BackOutOfBay(Operator& op, Vehicle& vehicle) {
    const town::Place* place = PlaceHolding(vehicle.transform().position());
    if (!place || !HeadFirstInBay(vehicle, *place)) return;
    const std::optional<Vec3> lane = LaneOutOfTheBase(vehicle, *place);
    BackUp(op, vehicle, lane ? PlanDistance(vehicle, *lane) : kOutOfTheBay);
}

/// Which way D turns it, as a player finds out with a short press: a machine on tracks may turn against the key.
/// A car, which cannot turn on the spot, is taken at its word.
float SteeringSense(Operator& op, Vehicle& vehicle) {
    const std::string path = vehicle.object().Path();
    if (const float* known = op.steering.Find(path)) return *known;
    constexpr float kNoticeable = 2; // Degrees.
    const float before = Yaw(vehicle.transform().forward());
    op.hands.Key("D", true);
    op.Wait(0.4f);
    op.hands.Key("D", false);
    op.Wait(0.4f);
    const float turned = WrapDegrees(Yaw(vehicle.transform().forward()) - before);
    const float sense = turned < -kNoticeable ? -1.0f : 1.0f;
    op.steering[path] = sense;
    return sense;
}

void Steer(Operator& op, float sense, float degreesRight, float deadZone) {
    op.hands.Keys("A", "D", sense * degreesRight, deadZone);
}

/// What a driver does with a truck whose goal lies far round to the side: backs up with the wheels turned the other
/// way, so that it comes round on the spot in a few moves rather than in a circle wider than the street.
void BackRound(Operator& op, Vehicle& vehicle, float sense, Vec3 point) {
    constexpr float kEnough = 45, kMostSeconds = 4, kBackSpeed = 1.5f; // Degrees, seconds and metres a second.
    const float off = BearingTo(vehicle, point);
    op.hands.Key("W", false);
    op.hands.Key("S", true);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.3f; }, 10);
    op.hands.Key("S", false);
    ShiftInto(op, vehicle, true);
    op.WaitUntil(
        [&] {
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kBackSpeed);
            Steer(op, sense, -off, 0);
            return std::abs(BearingTo(vehicle, point)) < kEnough;
        },
        kMostSeconds);
    op.hands.Key("W", false);
    op.hands.Key("S", true);
    Steer(op, sense, 0, 0);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.3f; }, 5);
    op.hands.Key("S", false);
    ShiftInto(op, vehicle, false);
}

/// The radius of the machine's tightest turn: how far its steered axles stand ahead of the fixed ones, over the tangent
/// of the full lock. Zero for one that turns on the spot.
float TightestTurn(const Vehicle& vehicle) {
    const VehicleController* controller = vehicle.controller.get();
    if (!controller || controller->isCaterpillarTrack) return 0;
    float steered = 0, fixed = 0;
    int steering = 0, following = 0;
    for (const Wheel& wheel : controller->wheels) {
        if (!wheel.wheelCollider) continue;
        const float z = vehicle.transform().InverseTransformPoint(wheel.wheelCollider->transform().position()).z;
        (wheel.steer ? steered : fixed) += z;
        ++(wheel.steer ? steering : following);
    }
    if (steering == 0 || following == 0) return 0;
    const float wheelbase = std::abs(steered / float(steering) - fixed / float(following));
    return wheelbase / std::tan(std::max(controller->maxSteerAngle, 1.0f) * kDegToRad);
}

/// How far before a corner a machine on wheels starts to turn, so that its arc ends on the next street's line rather
/// than past it: a driver who steered only at the crossing's middle would be carried off the far side of the road.
/// No further back than half of either leg, so that short legs keep their points.
float TurnIn(const Vehicle& vehicle, Vec3 from, Vec3 corner, Vec3 to) {
    const float turn = std::abs(WrapDegrees(Yaw(to - corner) - Yaw(corner - from)));
    const float shortestLeg = std::min(FlatDistance(from, corner), FlatDistance(corner, to));
    return std::min(TightestTurn(vehicle) * std::tan(turn / 2 * kDegToRad), shortestLeg / 2);
}

} // namespace

bool LeavesByTheLane(const Vehicle& vehicle) {
    const town::Place* place = PlaceHolding(vehicle.transform().position());
    return place && LaneOutOfTheBase(vehicle, *place);
}

bool WayOutCutsThroughTheBays(const Vehicle& vehicle) {
    const town::Place* place = PlaceHolding(vehicle.transform().position());
    const Ref<Transform> bay = BayOf(vehicle);
    if (!place || place->kind != town::Place::Kind::Base || !bay) return false;
    Vec3 from = vehicle.transform().position();
    for (const Vec3 to : WayOut(vehicle)) {
        if (CrossesTheBays(*place, *bay, from, to)) return true;
        from = to;
    }
    return false;
}

Vec3 InFrontOfBay(const town::Place& base, const Transform& bay) {
    // A bay's length lies along the base's depth; it is entered from the side that faces the base's middle.
    constexpr float kBayApproach = 8; // Metres out of the bay's end: about the middle of the lane between the rows.
    const Vec3 inBase = base.ToLocal(bay.position());
    const float towardsMiddle = inBase.z > 0 ? -1.0f : 1.0f;
    return base.ToWorld({inBase.x, 0, inBase.z + towardsMiddle * (bay.localScale().z / 2 + kBayApproach)});
}

void BrakeToAStop(Operator& op, Vehicle& vehicle, float seconds) {
    op.hands.Key("S", true);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.1f; }, seconds);
    op.hands.Key("S", false);
}

void ShiftInto(Operator& op, Vehicle& vehicle, bool reverse, float settle) {
    if (!vehicle.input || vehicle.input->reverse == reverse) return;
    op.hands.Press("R");
    op.Wait(settle);
    op.WaitUntil([&] { return vehicle.input->reverse == reverse; }, 2);
}

float PivotBehind(const Vehicle& vehicle) {
    float sum = 0;
    int count = 0;
    if (vehicle.controller)
        for (const Wheel& wheel : vehicle.controller->wheels)
            if (!wheel.steer && wheel.wheelCollider) {
                sum += vehicle.transform().InverseTransformPoint(wheel.wheelCollider->transform().position()).z;
                ++count;
            }
    return count == 0 ? 0 : -sum / float(count);
}

float BearingTo(const Vehicle& vehicle, Vec3 point) {
    const Vec3 at = vehicle.transform().position();
    return WrapDegrees(Yaw(point - at) - Yaw(vehicle.transform().forward()));
}

HeldUp::HeldUp(const Vehicle& vehicle) : vehicle_(vehicle), mark_(vehicle.transform().position()), since_(Time::Now()) {}

bool HeldUp::operator()() {
    constexpr float kMoved = 0.3f, kSeconds = 5; // Metres, and seconds of game time.
    if (PlanDistance(vehicle_, mark_) > kMoved) {
        mark_ = vehicle_.transform().position();
        since_ = Time::Now();
    }
    return Time::Now() - since_ > kSeconds;
}

float PlanDistance(const Vehicle& vehicle, Vec3 point) {
    const Vec3 d = point - vehicle.transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

std::vector<Vec3> RoadRoute(Vec3 from, Vec3 to) {
    const town::Layout& layout = town::Layout::Get();
    const int goal = NearestNode(layout, to);
    const town::Street* first = NearestStreet(layout, from);
    if (goal < 0 || !first) return {};
    std::vector<float> cost(layout.nodes.size(), kInfinity);
    std::vector<int> previous(layout.nodes.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // It joins the street that it stands on and drives along it either way (a one-way street only its way), rather
    // than to the nearest node: that one may lie behind it, and turning a long truck round in a street fails.
    for (const int end : {first->from, first->to}) {
        if (first->oneWay && end == first->from) continue;
        const Vec3 d = layout.nodes[std::size_t(end)].position - from;
        const float reached = std::hypot(d.x, d.z);
        if (reached >= cost[std::size_t(end)]) continue;
        cost[std::size_t(end)] = reached;
        open.push({reached, end});
    }
    while (!open.empty()) {
        const auto [reached, node] = open.top();
        open.pop();
        if (reached > cost[node]) continue;
        for (const town::Street& street : layout.streets) {
            if (street.from != node && street.to != node) continue;
            if (street.oneWay && street.from != node) continue;
            const int next = street.OtherEnd(node);
            const float through = reached + Distance(layout.nodes[node].position, layout.nodes[next].position);
            if (through >= cost[next]) continue;
            cost[next] = through;
            previous[next] = node;
            open.push({through, next});
        }
    }
    if (cost[goal] == kInfinity) return {};
    std::vector<Vec3> route;
    for (int node = goal; node >= 0; node = previous[node]) route.push_back(layout.nodes[node].position);
    std::ranges::reverse(route);
    return route;
}

namespace {

/// A machine on wheels comes round where it stands in short moves, forward with the wheels turned towards the goal and
/// back with them turned the other way, as a driver turns a truck in a narrow yard.
bool ShuffleToFace(Operator& op, Vehicle& vehicle, float sense, Vec3 point, float tolerance) {
    constexpr float kMove = 2, kMoveSeconds = 4, kSpeed = 1.5f; // Metres, seconds and metres a second.
    constexpr int kMostMoves = 40; // A truck that faces away from a goal nearby comes round in some thirty.
    const auto faced = [&] { return std::abs(BearingTo(vehicle, point)) <= tolerance; };
    for (int move = 0; move < kMostMoves && !faced(); ++move) {
        const bool back = move % 2 == 1;
        const float off = BearingTo(vehicle, point);
        ShiftInto(op, vehicle, back);
        const Vec3 start = vehicle.transform().position();
        Steer(op, sense, back ? -off : off, 0);
        op.Wait(0.3f); // The wheels turn before it moves.
        op.WaitUntil(
            [&] {
                op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
                return faced() || PlanDistance(vehicle, start) >= kMove;
            },
            kMoveSeconds);
        op.hands.Key("W", false);
        BrakeToAStop(op, vehicle, 5);
    }
    Steer(op, sense, 0, 0);
    ShiftInto(op, vehicle, false);
    return faced();
}

} // namespace

void TurnToFace(Operator& op, Vehicle& vehicle, Vec3 point, float tolerance) {
    constexpr float kNear = 20; // Degrees within which it turns in short presses, as the tracks run on a little.
    if (!vehicle.controller || !vehicle.controller->isCaterpillarTrack) {
        if (!ShuffleToFace(op, vehicle, SteeringSense(op, vehicle), point, tolerance))
            throw CommandError(fmt::format("the {} cannot turn to face its goal", vehicle.object().name));
        return;
    }
    op.hands.Key("W", false);
    op.hands.Key("S", false);
    const float sense = SteeringSense(op, vehicle);
    const bool faced = op.WaitUntil(
        [&] {
            const float off = BearingTo(vehicle, point);
            if (std::abs(off) <= tolerance) return true;
            Steer(op, sense, off, 0);
            if (std::abs(off) < kNear) {
                op.Wait(0.1f);
                Steer(op, sense, 0, 0);
                op.Wait(0.3f);
            }
            return false;
        },
        kLegSeconds);
    Steer(op, sense, 0, 0);
    op.Wait(0.5f); // The tracks stop.
    if (!faced) throw CommandError(fmt::format("the {} cannot turn to face its goal", vehicle.object().name));
}

void DriveThrough(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, float arrival,
                  const std::function<bool()>& enough) {
    constexpr float kTurningSpeed = 2; // Metres a second at which a machine on wheels takes a sharp corner.
    constexpr float kPassedWithin = 4, kBehind = 100;       // Metres and degrees.
    constexpr float kBackRound = 70, kBackRoundWithin = 30; // Degrees, and metres within which it cannot come round.
    constexpr float kCorner = 40, kCornerSpeed = 4, kCornerNear = 25; // Degrees, metres a second and metres.
    const float sense = SteeringSense(op, vehicle);
    const bool onTracks = vehicle.controller && vehicle.controller->isCaterpillarTrack;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        const bool last = i + 1 == points.size();
        // A machine on wheels slows down before a sharp corner, as it cannot take one fast.
        const Vec3 from = i > 0 ? points[i - 1] : vehicle.transform().position();
        const bool corner =
            !onTracks && !last && std::abs(WrapDegrees(Yaw(points[i + 1] - point) - Yaw(point - from))) > kCorner;
        const float reached = corner ? std::max(arrival, TurnIn(vehicle, from, point, points[i + 1])) : arrival;
        const auto leg = [&] {
            const float distance = PlanDistance(vehicle, point);
            if (distance <= reached || (enough && enough())) return true;
            const float off = BearingTo(vehicle, point);
            // A point close by that has fallen behind was passed in a curve, as a machine on wheels takes it.
            if (!onTracks && distance < kPassedWithin && std::abs(off) > kBehind) return true;
            // On tracks it turns on the spot; on wheels it rolls slowly round a corner, and backs round when the
            // goal lies further to the side than a corner.
            if (!onTracks && std::abs(off) > kBackRound && distance < kBackRoundWithin) {
                BackRound(op, vehicle, sense, point);
                return false;
            }
            const bool sharp = std::abs(off) > kPivotAngle;
            const float speed = vehicle.GetSpeed();
            const bool pivot = sharp && (onTracks || speed > kTurningSpeed);
            // Near the end it goes on and off the throttle, so that it does not overshoot.
            const bool creep = last && distance < kSlowDownAt && speed > 1;
            const bool slowing = corner && distance < kCornerNear && speed > kCornerSpeed;
            op.hands.Key("W", !pivot && !creep && !slowing);
            op.hands.Key("S", !onTracks && (slowing || (pivot && speed > kTurningSpeed * 2)));
            Steer(op, sense, off, kSteerDeadZone);
            return false;
        };
        bool arrived = op.WaitUntil(leg, kLegSeconds);
        // Held up against a kerb, a wall or a car that pushed it off its line, it backs off a few metres and tries
        // once more, as a driver would.
        if (!arrived) {
            op.hands.Key("W", false);
            op.hands.Key("S", false);
            Steer(op, sense, 0, 0);
            op.Doing("backing the " + vehicle.object().name + " off what holds it up");
            BackUp(op, vehicle, kBackOffWhenStuck);
            arrived = op.WaitUntil(leg, kLegSeconds);
        }
        if (!arrived) throw CommandError(fmt::format("the {} got stuck on its way", vehicle.object().name));
    }
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    // A machine on wheels rolls on far unless it brakes.
    op.hands.Key("S", !onTracks);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.2f; }, 10);
    op.hands.Key("S", false);
}

void DriveAlong(Operator& op, Vehicle& vehicle, Vec3 from, Vec3 to, float speed, const std::function<bool()>& enough) {
    constexpr float kLookAhead = 7, kArrival = 0.3f; // Metres.
    const float sense = SteeringSense(op, vehicle);
    const Vec3 along = Normalized(Vec3{to.x - from.x, 0, to.z - from.z});
    const float length = Dot(to - from, along);
    const bool arrived = op.WaitUntil(
        [&] {
            if (enough && enough()) return true;
            const float at = Dot(vehicle.transform().position() - from, along);
            if (at >= length - kArrival) return true;
            const Vec3 aim = from + along * std::min(at + kLookAhead, length + kLookAhead);
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < speed);
            Steer(op, sense, BearingTo(vehicle, aim), 1);
            return false;
        },
        kLegSeconds);
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    BrakeToAStop(op, vehicle);
    if (!arrived) throw CommandError(fmt::format("the {} got stuck on its lane", vehicle.object().name));
}

bool BackAlong(Operator& op, Vehicle& vehicle, Vec3 from, Vec3 to, const std::function<bool()>& enough,
               KeptOnTheLine kept) {
    constexpr float kLookBehind = 5, kSpeed = 1.2f; // Metres, and metres a second.
    const float sense = SteeringSense(op, vehicle);
    const Vec3 along = Normalized(Vec3{to.x - from.x, 0, to.z - from.z});
    const float length = Dot(to - from, along);
    const float behind = kept == KeptOnTheLine::Pivot ? PivotBehind(vehicle) : 0;
    ShiftInto(op, vehicle, true);
    const bool arrived = op.WaitUntil(
        [&] {
            if (enough && enough()) return true;
            const Transform& pose = vehicle.transform();
            if (Dot(pose.position() - from, along) >= length) return true;
            // It steers the point that it keeps on the line for a point a little further back on it: the bearing from
            // its middle to the aim moved by as much as that point lies from the middle.
            const Vec3 point = pose.position() - pose.forward() * behind;
            const Vec3 aim = from + along * (Dot(point - from, along) + kLookBehind) + (pose.position() - point);
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
            // Backing, the wheels turned to the right swing the rear to the right.
            Steer(op, sense, WrapDegrees(180 - BearingTo(vehicle, aim)), 1);
            return false;
        },
        kLegSeconds);
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    // What it backed up to may have taken the controls over: a mixer's at a pump's hopper stand in work mode, where
    // the brake's key works the chute.
    if (enough && enough()) return true;
    BrakeToAStop(op, vehicle);
    ShiftInto(op, vehicle, false);
    return arrived;
}

void BackUp(Operator& op, Vehicle& vehicle, float metres, const std::function<bool()>& enough) {
    constexpr float kBackSpeed = 2; // Metres a second.
    const Vec3 start = vehicle.transform().position();
    // Tracks have no gear lever: their back pedal runs them backwards.
    const bool onTracks = vehicle.controller && vehicle.controller->isCaterpillarTrack;
    const char* pedal = onTracks ? "S" : "W";
    if (!onTracks) ShiftInto(op, vehicle, true);
    op.WaitUntil(
        [&] {
            op.hands.Key(pedal, std::abs(vehicle.GetSpeed()) < kBackSpeed);
            return PlanDistance(vehicle, start) >= metres || (enough && enough());
        },
        kLegSeconds);
    op.hands.Key(pedal, false);
    if (onTracks) {
        op.Wait(0.5f); // The tracks stop.
        return;
    }
    BrakeToAStop(op, vehicle);
    ShiftInto(op, vehicle, false);
}

std::vector<Vec3> RoadRouteTo(const Vehicle& vehicle, Vec3 point) {
    std::vector<Vec3> points = WayOut(vehicle);
    const Vec3 onTheRoad = points.empty() ? vehicle.transform().position() : points.back();
    std::ranges::copy(RoadRoute(onTheRoad, point), std::back_inserter(points));
    points.push_back(point);
    return points;
}

std::vector<Vec3> RouteToSite(const Vehicle& vehicle, const OnMapArea& site) {
    return RoadRouteTo(vehicle, site.transform().TransformPoint({0, 0, site.fieldBounds + 8}));
}

namespace {

/// Out of its parking bay, before it makes for the gate. A machine on wheels that was driven into its bay in the base
/// head first cannot come round where it has backed out, in the lane between the rows, without sweeping through what
/// is parked across it: it leaves the base by a planned way. Not the forklift, short and steered by its rear wheels,
/// which comes round within the lane, and which a way planned for the others does not follow: driven along one, it
/// pulled clear of what held it up round on the spot, into the machine parked beside it.
void LeaveTheBay(Operator& op, Vehicle& vehicle) {
    const town::Place* place = PlaceHolding(vehicle.transform().position());
    const bool planned =
        vehicle.controller && !vehicle.controller->isCaterpillarTrack && !dynamic_cast<Forklift*>(&vehicle);
    if (place && place->kind == town::Place::Kind::Base && planned && HeadFirstInBay(vehicle, *place))
        DriveOutOfTheBase(op, vehicle);
    else BackOutOfBay(op, vehicle);
}

} // namespace

void DriveAlongRoadsTo(Operator& op, Vehicle& vehicle, Vec3 point) {
    LeaveTheBay(op, vehicle);
    DriveThrough(op, vehicle, RoadRouteTo(vehicle, point));
}

void DriveOntoSite(Operator& op, Vehicle& vehicle, const OnMapArea& site, Vec3 localTarget) {
    const Transform& frame = site.transform();
    const float depth = site.fieldBounds;
    // The gate faces the road along the site's own +z.
    const Vec3 gate = frame.TransformPoint({0, 0, depth - 2});
    const Vec3 target = frame.TransformPoint(localTarget);
    op.Doing("driving the " + vehicle.object().name + " to " + site.object().name);
    if (PlanDistance(vehicle, gate) > depth + 10) {
        LeaveTheBay(op, vehicle);
        DriveThrough(op, vehicle, RouteToSite(vehicle, site));
    }
    const Vec3 approach = frame.TransformPoint({localTarget.x, 0, localTarget.z + 6});
    if (PlanDistance(vehicle, target) > 1) {
        if (PlanDistance(vehicle, gate) < PlanDistance(vehicle, target)) DriveThrough(op, vehicle, {gate}, 1.5f);
        DriveThrough(op, vehicle, {approach}, 1.5f);
        DriveThrough(op, vehicle, {target}, 0.5f);
    }
}

} // namespace bw::driver
