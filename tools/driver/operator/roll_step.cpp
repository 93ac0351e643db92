#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/vehicles/vehicle.h"

#include <numbers>

namespace bw::driver {
namespace {

constexpr float kLaneWidth = 1.4f;   ///< Metres between lanes: a little under the drum's width, so that they overlap.
constexpr float kRunOut = 3;         ///< Metres beyond the square where a lane ends and the turn begins.
constexpr int kMostPasses = 3;       ///< Over the whole square.
constexpr int kTurnPoints = 8;       ///< Along each half circle.
constexpr float kTightestRadius = 7; ///< Metres of the roller's tightest turn, with a margin.

/// A lane through the square along the site's z, at x, driven towards -z or +z, then a half circle to the next.
void AddLane(std::vector<Vec2>& route, float x, float half, bool down) {
    const float from = down ? half + kRunOut : -half - kRunOut;
    route.push_back({x, from});
    route.push_back({x, -from});
}

void AddTurn(std::vector<Vec2>& route, Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2;
    // A machine that steers its wheels cannot turn tighter than this, so a turn between near lanes bulges outward.
    const float radius = std::max(std::abs(to.x - from.x) / 2, kTightestRadius);
    const float outward = from.y > 0 ? 1.f : -1.f;
    const float start = from.x < to.x ? std::numbers::pi_v<float> : 0;
    const float turn = from.x < to.x ? -1.f : 1.f;
    for (int i = 0; i <= kTurnPoints; ++i) {
        const float angle = start + turn * std::numbers::pi_v<float> * float(i) / float(kTurnPoints);
        route.push_back(
            {middle.x + radius * std::cos(angle), middle.y + outward * (radius * std::sin(angle) + kRunOut)});
    }
}

/// Lanes in pairs half the square apart, so that every turn is wide enough for a machine that steers its wheels:
/// down a lane on the left half, up its partner on the right half, and over to the next pair. It begins in the
/// middle, where the machine comes in through the gate.
std::vector<Vec2> RollingRoute(float half) {
    const int lanes = std::max(2, int(std::ceil(2 * half / kLaneWidth)) + 1);
    const int pairs = (lanes + 1) / 2;
    const float spacing = 2 * half / float(lanes - 1);
    std::vector<Vec2> route;
    for (int pair = pairs - 1; pair >= 0; --pair) {
        const float left = -half + spacing * float(pair), right = left + spacing * float(pairs);
        if (!route.empty()) AddTurn(route, route.back(), {left, half + kRunOut});
        AddLane(route, left, half, true);
        AddTurn(route, route.back(), {std::min(right, half), -half - kRunOut});
        AddLane(route, std::min(right, half), half, false);
    }
    return route;
}

/// Follows the points with the throttle on and the wheels steered towards the next, as a machine that cannot turn on
/// the spot must: slowly through the turns, and on to the next point once this one is near or has been passed.
void Follow(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, const std::function<bool()>& done) {
    constexpr float kReached = 1.8f, kNearBy = 3.5f, kPassed = 100, kDeadZone = 3, kTurning = 20; // m and degrees.
    constexpr float kTurnSpeed = 1.2f, kLaneSpeed = 3;                                            // Metres a second.
    constexpr float kGiveUp = 25;  // Seconds on one point before it goes on to the next, as a player would.
    constexpr int kMostMissed = 6; // Points given up on in a row before the machine counts as stuck.
    int missed = 0;
    for (const Vec3 point : points) {
        const bool reached = op.WaitUntil(
            [&] {
                if (done()) return true;
                const float off = BearingTo(vehicle, point);
                // A point close by that has fallen behind was cut through in a turn; one far behind is still to come.
                const float distance = PlanDistance(vehicle, point);
                if (distance < kReached || (distance < kNearBy && std::abs(off) > kPassed)) return true;
                const float limit = std::abs(off) > kTurning ? kTurnSpeed : kLaneSpeed;
                op.hands.Key("W", std::abs(vehicle.GetSpeed()) < limit);
                op.hands.Keys("A", "D", off, kDeadZone);
                return false;
            },
            kGiveUp);
        missed = reached ? 0 : missed + 1;
        if (missed >= kMostMissed)
            throw CommandError(fmt::format("the {} got stuck while rolling", vehicle.object().name));
        if (done()) break;
    }
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
}

/// Drives the roller over the rolling square in lanes, pass after pass, until the step has been paid.
void PlayRolling(Operator& op, Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    if (!building.CurrentWork().As<RollingGround>()) throw CommandError("the step rolls no ground");
    const auto done = [&] { return !building.currentTask || building.currentTask != step; };
    Vehicle& roller = Operator::VehicleOfCategory("Roller");
    op.SwitchTo(roller);
    OnMapArea& site = TrackedSite();
    const float half = building.size;
    const std::vector<Vec2> route = RollingRoute(half);
    // It comes in through the gate and heads straight down the first lane, near the middle.
    const Transform& frame = site.transform();
    if (PlanDistance(roller, frame.position()) > site.fieldBounds + 10)
        DriveOntoSite(op, roller, site, {route.front().x, 0, site.fieldBounds - 2});
    // A later pass comes round from the last lane's end to the first lane's start.
    std::vector<Vec2> again;
    AddTurn(again, route.back(), route.front());
    again.insert(again.end(), route.begin(), route.end());
    const auto onSite = [&](const std::vector<Vec2>& plan) {
        std::vector<Vec3> points;
        for (const Vec2 point : plan) points.push_back(frame.TransformPoint({point.x, 0, point.y}));
        return points;
    };
    for (int pass = 0; pass < kMostPasses && !done(); ++pass) {
        op.Doing(fmt::format("rolling the ground, pass {}", pass + 1));
        Follow(op, roller, onSite(pass == 0 ? route : again), done);
    }
    op.Doing("waiting for the rolling to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the ground is still not rolled");
}

} // namespace

StepPlayer RollingPlayer() { return PlayRolling; }

} // namespace bw::driver
