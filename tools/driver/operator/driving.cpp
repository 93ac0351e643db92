#include "driver/operator/driving.h"

#include "content/town/layout.h"
#include "driver/operator/operator.h"
#include "game/construction/sites/on_map_area.h"
#include "game/vehicles/vehicle.h"

#include <queue>

namespace bw::driver {
namespace {

constexpr float kPivotAngle = 35;    ///< Degrees off the way beyond which it stops and turns on the spot.
constexpr float kSteerDeadZone = 4;  ///< Degrees within which it drives straight.
constexpr float kSlowDownAt = 8;     ///< Metres before the last point within which it only creeps.
constexpr float kLegSeconds = 240;   ///< Of game time, for one leg before it counts as stuck.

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

/// Out of its parking bay the way that it faces, and through the gate of the place that it stands in, if any: places
/// are fenced.
std::vector<Vec3> WayOut(const Vehicle& vehicle) {
    constexpr float kOutOfTheBay = 8; // Metres.
    const Vec3 from = vehicle.transform().position();
    for (const town::Place& place : town::Layout::Get().places)
        if (place.Contains(from))
            return {from + vehicle.transform().forward() * kOutOfTheBay, place.ToWorld({0, 0, place.size.y / 2 - 6}),
                    place.ToWorld({0, 0, place.size.y / 2 + 6})};
    return {};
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

} // namespace

float BearingTo(const Vehicle& vehicle, Vec3 point) {
    const Vec3 at = vehicle.transform().position();
    return WrapDegrees(Yaw(point - at) - Yaw(vehicle.transform().forward()));
}

float PlanDistance(const Vehicle& vehicle, Vec3 point) {
    const Vec3 d = point - vehicle.transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

std::vector<Vec3> RoadRoute(Vec3 from, Vec3 to) {
    const town::Layout& layout = town::Layout::Get();
    const int start = NearestNode(layout, from), goal = NearestNode(layout, to);
    if (start < 0 || goal < 0) return {};
    std::vector<float> cost(layout.nodes.size(), kInfinity);
    std::vector<int> previous(layout.nodes.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.push({0, start});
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

void TurnToFace(Operator& op, Vehicle& vehicle, Vec3 point, float tolerance) {
    constexpr float kNear = 20; // Degrees within which it turns in short presses, as the tracks run on a little.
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
    const float sense = SteeringSense(op, vehicle);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        const bool last = i + 1 == points.size();
        const bool arrived = op.WaitUntil(
            [&] {
                const float distance = PlanDistance(vehicle, point);
                if (distance <= arrival || (enough && enough())) return true;
                const float off = BearingTo(vehicle, point);
                const bool pivot = std::abs(off) > kPivotAngle;
                // Near the end it goes on and off the throttle, so that it does not overshoot.
                const bool creep = last && distance < kSlowDownAt && vehicle.GetSpeed() > 1;
                op.hands.Key("W", !pivot && !creep);
                Steer(op, sense, off, kSteerDeadZone);
                return false;
            },
            kLegSeconds);
        if (!arrived) throw CommandError(fmt::format("the {} got stuck on its way", vehicle.object().name));
    }
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    op.WaitUntil([&] { return vehicle.GetSpeed() < 0.2f; }, 10);
}

void DriveOntoSite(Operator& op, Vehicle& vehicle, const OnMapArea& site, Vec3 localTarget) {
    const Transform& frame = site.transform();
    const float depth = site.fieldBounds;
    // The gate faces the road along the site's own +z.
    const Vec3 outside = frame.TransformPoint({0, 0, depth + 8}), gate = frame.TransformPoint({0, 0, depth - 2});
    const Vec3 target = frame.TransformPoint(localTarget);
    op.Doing("driving the " + vehicle.object().name + " to " + site.object().name);
    if (PlanDistance(vehicle, gate) > depth + 10) {
        std::vector<Vec3> points = WayOut(vehicle);
        const Vec3 onTheRoad = points.empty() ? vehicle.transform().position() : points.back();
        std::ranges::copy(RoadRoute(onTheRoad, outside), std::back_inserter(points));
        points.push_back(outside);
        DriveThrough(op, vehicle, points);
    }
    const Vec3 approach = frame.TransformPoint({localTarget.x, 0, localTarget.z + 6});
    if (PlanDistance(vehicle, target) > 1) {
        if (PlanDistance(vehicle, gate) < PlanDistance(vehicle, target)) DriveThrough(op, vehicle, {gate}, 1.5f);
        DriveThrough(op, vehicle, {approach}, 1.5f);
        DriveThrough(op, vehicle, {target}, 0.5f);
    }
}

} // namespace bw::driver
