/*
 * Plans a lane route over a rectangle as flat points, lifts it into the world and steers a vehicle
 * along it. Lanes and turns are appended to one list in driving order, each turn starting from the
 * list's last point. Following works on world points alone, so a plan must first pass through the
 * frame's transform.
 */
#include "driver/operator/lanes.h"

#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "engine/scene/transform.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

#include <numbers>

namespace bw::driver {
namespace {

constexpr int kTurnPoints = 8; ///< Along each half circle.

void AddLane(std::vector<Vec2>& route, float x, const Lanes& lanes, bool down) {
    const float from = down ? lanes.half.y + lanes.runOut : -lanes.half.y - lanes.runOut;
    route.push_back({x, from});
    route.push_back({x, -from});
}

// Both ends must lie at the same end of the rectangle, as the sign of `from.y` alone decides which
// way the arc bulges. With lanes 3.6 m apart and a tightest turn of 7 m, the arc begins 5.2 m
// outside the first lane and ends as far outside the second.
void AddTurn(std::vector<Vec2>& route, Vec2 from, Vec2 to, const Lanes& lanes) {
    const Vec2 middle = (from + to) / 2;
    // A machine that steers its wheels cannot turn tighter than this, so a turn between near lanes bulges outward.
    const float radius = std::max(std::abs(to.x - from.x) / 2, lanes.tightestTurn);
    const float outward = from.y > 0 ? 1.f : -1.f;
    const float start = from.x < to.x ? std::numbers::pi_v<float> : 0;
    const float turn = from.x < to.x ? -1.f : 1.f;
    for (int i = 0; i <= kTurnPoints; ++i) {
        const float angle = start + turn * std::numbers::pi_v<float> * float(i) / float(kTurnPoints);
        route.push_back(
            {middle.x + radius * std::cos(angle), middle.y + outward * (radius * std::sin(angle) + lanes.turnOut)});
    }
}

} // namespace

std::vector<Vec2> Lanes::Route() const {
    // At least two lanes, or the spacing would divide by zero. A half of 3 m at 1.4 m gives 6
    // lanes, 1.2 m apart, paired as -0.6 with 3, -1.8 with 1.8 and -3 with 0.6.
    const int count = std::max(2, int(std::ceil(2 * half.x / width)) + 1);
    const int pairs = (count + 1) / 2;
    const float spacing = 2 * half.x / float(count - 1);
    std::vector<Vec2> route;
    for (int pair = pairs - 1; pair >= 0; --pair) {
        // With an odd count the innermost pair's right lane would fall outside the rectangle, so
        // it is held to the edge, which is then driven twice.
        const float left = -half.x + spacing * float(pair), right = std::min(left + spacing * float(pairs), half.x);
        if (!route.empty()) AddTurn(route, route.back(), {left, half.y + runOut}, *this);
        AddLane(route, left, *this, true);
        AddTurn(route, route.back(), {right, -half.y - runOut}, *this);
        AddLane(route, right, *this, false);
    }
    return route;
}

std::vector<Vec2> Lanes::Again() const {
    const std::vector<Vec2> route = Route();
    std::vector<Vec2> again;
    AddTurn(again, route.back(), route.front(), *this);
    again.insert(again.end(), route.begin(), route.end());
    return again;
}

std::vector<Vec3> OnGround(const Transform& frame, const std::vector<Vec2>& plan) {
    std::vector<Vec3> points;
    points.reserve(plan.size());
    for (const Vec2 point : plan) points.push_back(frame.TransformPoint({point.x, 0, point.y}));
    return points;
}

void Follow(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, const std::function<bool()>& done,
            FollowPace pace, const std::function<bool()>& stopOver) {
    constexpr float kReached = 1.8f, kNearBy = 3.5f, kPassed = 100, kDeadZone = 3, kTurning = 20; // m and degrees.
    constexpr float kGiveUp = 25;  // Seconds on one point before it goes on to the next, as a player would.
    constexpr int kMostMissed = 6; // Points given up on in a row before the machine counts as stuck.
    int missed = 0;
    for (const Vec3 point : points) {
        bool reached = false;
        for (bool worked = true; worked && !reached;) {
            worked = false;
            reached = op.WaitUntil(
                [&] {
                    if (done()) return true;
                    // Ends the wait without counting the point as reached: the outer loop then
                    // waits for the same point again with its full time.
                    if (stopOver && stopOver()) return worked = true;
                    const float off = BearingTo(vehicle, point);
                    // A point close by that has fallen behind was cut through in a turn; one far behind is still to
                    // come.
                    const float distance = PlanDistance(vehicle, point);
                    if (distance < kReached || (distance < kNearBy && std::abs(off) > kPassed)) return true;
                    const float limit = std::abs(off) > kTurning ? pace.turn : pace.lane;
                    op.hands.Key("W", std::abs(vehicle.GetSpeed()) < limit);
                    op.hands.Keys("A", "D", off, kDeadZone);
                    return false;
                },
                kGiveUp);
            if (worked) reached = false;
        }
        // Only misses in a row add up; one point reached clears them.
        missed = reached ? 0 : missed + 1;
        if (missed >= kMostMissed)
            throw CommandError(fmt::format("the {} got stuck on its lanes", vehicle.object().name));
        if (done()) break;
    }
    // `done` can end the wait while the throttle is still held.
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
}

} // namespace bw::driver
