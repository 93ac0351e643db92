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
    op.hands.Key("W", false);
    op.hands.Key("S", false);
    op.WaitUntil(
        [&] {
            const float off = BearingTo(vehicle, point);
            op.hands.Keys("A", "D", off, tolerance);
            return std::abs(off) <= tolerance;
        },
        kLegSeconds);
    op.hands.Keys("A", "D", 0);
    op.Wait(0.5f); // The tracks stop.
}

void DriveThrough(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, float arrival) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        const bool last = i + 1 == points.size();
        const bool arrived = op.WaitUntil(
            [&] {
                const float distance = PlanDistance(vehicle, point);
                if (distance <= arrival) return true;
                const float off = BearingTo(vehicle, point);
                const bool pivot = std::abs(off) > kPivotAngle;
                // Near the end it goes on and off the throttle, so that it does not overshoot.
                const bool creep = last && distance < kSlowDownAt && vehicle.GetSpeed() > 1;
                op.hands.Key("W", !pivot && !creep);
                op.hands.Keys("A", "D", off, kSteerDeadZone);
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
    std::vector<Vec3> points;
    if (PlanDistance(vehicle, gate) > depth + 10) {
        points = RoadRoute(vehicle.transform().position(), outside);
        points.push_back(outside);
    }
    points.push_back(gate);
    points.push_back(frame.TransformPoint({localTarget.x, 0, localTarget.z + 6}));
    points.push_back(target);
    op.Doing("driving the " + vehicle.object().name + " to " + site.object().name);
    DriveThrough(op, vehicle, points, 1);
}

} // namespace bw::driver
