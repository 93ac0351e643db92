#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace bw {
class Transform;
class Vehicle;
} // namespace bw

namespace bw::driver {

class Operator;

/// How a machine that steers its wheels covers a rectangle in lanes along its z.
struct Lanes {
    Vec2 half;              ///< Of the rectangle, along its x and z, in metres.
    float width = 1.4f;     ///< Metres between lanes.
    float runOut = 3;       ///< Metres beyond the rectangle where a lane ends and the turn begins.
    float turnOut = 3;      ///< Metres further out that a turn reaches before it bends round.
    float tightestTurn = 7; ///< Radius in metres of the machine's tightest turn, with a margin.

    /// Lanes in pairs half the rectangle apart, so that every turn is wide enough: down a lane on the left half, up
    /// its partner on the right half, and over to the next pair. It begins in the middle, where a machine comes in
    /// through the gate at +z.
    std::vector<Vec2> Route() const;
    /// The same again, coming round from the route's end to its start.
    std::vector<Vec2> Again() const;
};

/// The points of a plan in a frame, on the world's ground plane.
std::vector<Vec3> OnGround(const Transform& frame, const std::vector<Vec2>& plan);

/// How the machine takes a route.
struct FollowPace {
    float lane = 3;    ///< Metres a second on the straight.
    float turn = 1.2f; ///< In the turns.
};

/// Follows the points with the throttle on and the wheels steered towards the next, as a machine that cannot turn on
/// the spot must: slowly through the turns, and on to the next point once this one is near or has been passed. It
/// ends at the last point or once `done` holds. At each tick `stopOver` may take the machine's time for work of its
/// own; that time does not count against a point.
void Follow(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, const std::function<bool()>& done,
            FollowPace pace = {}, const std::function<bool()>& stopOver = {});

} // namespace bw::driver
