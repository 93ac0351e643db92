#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <vector>

// How a long carrier that steers its wheels finds its way across a site to a place, as a driver does: on ahead where
// that is clear, round bends, and backing up where it cannot turn. The ways are made of the moves that its wheels
// allow, on straight or on full lock and back straight, and each move is checked along what its body sweeps.
namespace bw::driver {

/// Degrees between the ways of facing that the ways are planned in: a move on full lock turns by one.
constexpr float kFacingStep = 22.5f;

/// A carrier's middle and the way that it faces, on the ground plane.
struct Placing {
    Vec3 at;
    Vec3 facing; ///< Of unit length, level.
};

/// One run without a change of gear.
struct Leg {
    std::vector<Vec3> points; ///< What its middle passes, about half a metre apart, from where it starts.
    bool reverse = false;
};

/// What matters of a carrier to its way.
struct CarrierShape {
    float turnRadius = 10; ///< Metres, of its middle's tightest turn, with room to spare.
    float ahead = 5;       ///< Metres from its middle to its front.
    float behind = 5;      ///< To its back.
    /// Metres from its middle back to the point that it brings to a place: a crane's slewing axis.
    float axisBehind = 0;
    float clearance = 2.5f; ///< Metres from the line through its middle to anything beside it.
    float halfWidth = 1.5f; ///< Metres from that line to its wheels' outer sides, which stay on drivable ground.
    /// Metres from that line to its body's outer sides, its outriggers' beams and all, which stay over open ground.
    float bodyHalfWidth = 1.5f;

    /// Where that point is when the carrier stands so.
    Vec3 AxisOf(Placing placing) const { return placing.at - placing.facing * axisBehind; }
};

/// Where it may drive.
struct DrivingRoom {
    std::vector<Bounds> around;         ///< What it keeps clear of, in the plan.
    std::function<bool(Vec3)> drivable; ///< Level ground within the fence; anywhere when not given.
    /// Where its body may stand out over: nothing rises there over the level that it drives on, such as a raised
    /// ground, which its outriggers' beams would meet; anywhere when not given.
    std::function<bool(Vec3)> open;

    bool Clear(Vec3 point, float clearance) const;
    /// Whether the carrier's body, standing so, keeps clear: so far from its middle line, or as the shape has it, and
    /// with its wheels on drivable ground and its body over open ground, or only its middle line when `sides` is off.
    bool Clear(Placing placing, const CarrierShape& shape, float clearance, bool sides = true) const;
    bool Clear(Placing placing, const CarrierShape& shape) const { return Clear(placing, shape, shape.clearance); }
    /// Metres from the point to the nearest of what is around, or 0 where it may not drive.
    float Room(Vec3 point) const;
    /// Whether it keeps clear all along the way.
    bool Clear(const std::vector<Leg>& way, const CarrierShape& shape) const;
    /// Whether the carrier's body as it stands, from its back to its front and side to side, keeps `margin` metres
    /// off everything around: a stricter look than that along its middle line where it stands close beside something,
    /// as in a parking bay between its neighbours.
    bool BodyClear(Placing placing, const CarrierShape& shape, float margin) const;
};

/// Where the carrier may begin, and what beginning there costs, in metres of driving: a leaving of its place first.
struct WayStart {
    Placing placing;
    float cost = 0;
};

/// A way found to a place.
struct Way {
    std::size_t start = 0; ///< Of the starts that it begins from.
    std::vector<Leg> legs;
    float cost = 0; ///< Metres, a metre backing up counting double and each change of gear as more.
};

/// The cheapest ways from the starts to every place that the carrier can reach at once: `placeOf` answers which of
/// `places` places, if any, the carrier stands at when its axis is at a point. A place that it cannot reach without
/// touching something or leaving the room has none. A carrier that stands closer to something than its clearance, as
/// one does beside what it has set, may leave so long as it comes no closer.
/// Once it has a way to one place, it seeks ways to the others only up to `beyond` metres longer.
/// A carrier that stands closer to something than its clearance may also leave straight on or straight back, so long as
/// its body keeps clear, as a truck backs out of its bay between its neighbours before it turns into the lane.
std::vector<std::optional<Way>> FindWays(const std::vector<WayStart>& starts, const CarrierShape& shape,
                                         const DrivingRoom& room, std::size_t places,
                                         const std::function<int(Vec3 axis)>& placeOf, float beyond = kInfinity);
/// As above, for places that the carrier must stand at facing a certain way too, as square in a parking bay: `placeOf`
/// is asked of how it stands.
std::vector<std::optional<Way>> FindWays(const std::vector<WayStart>& starts, const CarrierShape& shape,
                                         const DrivingRoom& room, std::size_t places,
                                         const std::function<int(Placing)>& placeOf, float beyond = kInfinity);

/// How many legs of the way by which it came it must keep, leaving by that way, for the legs that it goes back along to
/// be open still: those from the last on along which the line of its wheels keeps clear of what stands now, as a driver
/// who has set a wall across the way that he came does not back into it. All of them when the last is shut.
std::size_t LegsToKeep(const std::vector<Leg>& way, const CarrierShape& shape, const std::vector<Bounds>& standing);

/// The way by which it came, once the carrier has gone back along its last leg and stopped at `at` short of that leg's
/// start, as where something held it up: the leg ends at its point nearest to `at`, and a leg of which no more than its
/// start is left is gone. Leaving by the way later, it goes back along only what is left of that leg.
void CutBackTo(std::vector<Leg>& way, Vec3 at);

/// The point that a carrier at `at` aims at on the line, `kLookAhead` metres on from the nearest point of the line a
/// little after `progress` metres along it, and beyond its end on its last direction. `progress` is moved on to that
/// point, and `offLine` gets its distance.
constexpr float kLookAhead = 4; ///< Metres.
Vec3 AimOnLine(const std::vector<Vec3>& line, Vec3 at, float& progress, float* offLine = nullptr);

/// Metres along the line.
float LineLength(const std::vector<Vec3>& line);

} // namespace bw::driver
