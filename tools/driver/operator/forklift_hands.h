#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bw {
class DragableObject;
class Forklift;
} // namespace bw

namespace bw::driver {

class Operator;

/// Along which of the piece's own axes, in the plan, the forks go in under it: between a pallet's runners, or between a
/// bundle's bearers. Either way along it.
Vec3 PocketAxis(const DragableObject& piece);

/// Drives a forklift and works its forks and mast as a player does on the keys of the default layout, by what can be
/// seen of the machine and its load.
class ForkliftHands {
public:
    ForkliftHands(Operator& op, Forklift& machine);

    /// Slides the forks in under the piece by its runners or bearers, and lifts it clear of what it lies on: the
    /// ground, or a floor of that height in the world, such as a truck's bed. The forks go in along `wayIn`, which
    /// lies along the pockets, or else from the end nearer the forklift.
    void PickUp(DragableObject& piece, std::optional<float> floorHeight = std::nullopt,
                std::optional<Vec3> wayIn = std::nullopt);
    /// Carries the held piece in along the direction until it lies over the place, sets it down on a floor of that
    /// height, and backs the forks out of it.
    void SetDown(Vec3 place, Vec3 along, float floorHeight);
    bool Holds(const DragableObject& piece) const;
    /// Metres from its middle line out to the farther side of its body.
    float HalfWidth() const;

    /// Raises or lowers the forks until their underside is so high over the ground under the forklift, in metres.
    void ForksTo(float height);
    /// Creeps forward along a line towards the point until the middle of the forks lies over it. The line runs through
    /// the point in that direction; the forklift first gets onto it some way back. Within `entry` metres of the point
    /// the forks must be within `sideways` metres of the line, or it backs out and tries again. `onLine` runs once it
    /// stands at the line's start.
    void ForksOver(Vec3 point, Vec3 along, float sideways, float entry, const std::function<void()>& onLine,
                   int tries = 0);
    /// Backs straight away, by so many metres.
    void BackOff(float metres);
    /// Drives through the points in turn, round what stands between by corners where `drivable` holds, and stops at
    /// the last.
    void DriveThrough(const std::vector<Vec3>& points, const std::function<bool(Vec3)>& drivable = {});

private:
    /// How a leg of the way ended.
    enum class Leg { Passed, HeldUp, Circling };

    /// Towards the point until it passes close by; or until it stands against something, or has long come no nearer.
    Leg DriveLeg(Vec3 point);
    /// What stands about between the forklift and the point, in the plan: the other machines and the loose pieces.
    std::vector<Bounds> StandingAbout(Vec3 to) const;
    /// Metres from the start of the line along which it creeps in to where the forks lie under the point, for its
    /// middle.
    float RunUp() const;
    /// Round to the start of the line along which the forks go in under the piece in that direction.
    void GoRoundTo(const DragableObject& piece, Vec3 along);
    /// While another machine moves near it or the point, as one that comes or leaves, for a while at most.
    void WaitForWhatMoves(Vec3 point);
    /// The forks' underside, above the ground under the forklift.
    float ForksHeight() const;
    Vec3 ForksMiddle() const;
    /// The middle of its front axle, which goes where it faces.
    Vec3 Pivot() const;
    /// From the outer side of one fork to that of the other, in metres.
    float ForksWidth() const;
    void Gear(bool reverse);
    /// Drives straight on, or backs straight, by so many metres, unless something holds it up; and stops.
    void Straight(bool reverse, float metres);
    /// Holds a key until the condition holds, for at most so many seconds. False when the time ran out.
    bool HoldUntil(const char* key, const std::function<bool()>& done, float seconds);
    /// Steers towards the point and keeps to a creeping speed, for one tick.
    void CreepTowards(Vec3 point, float speed, float deadZone = 2);
    /// While the point lies behind it or inside the circle that it turns, backs round towards it, the wheels turned the
    /// other way, as in a three-point turn, for one tick; false when it can come round to the point ahead.
    bool BacksRound(Vec3 point, float speed);
    /// Stops and shifts into the forward gear, if it is in reverse.
    void Forwards();
    /// Steers so many degrees to the right, by taps of the key while it is little, in the forward gear, for one tick.
    void Steer(float off, float speed, float deadZone);
    /// Steers onto the line through the point in that direction, square to it, and keeps to a creeping speed, for one
    /// tick.
    void FollowLine(Vec3 point, Vec3 along, float speed);
    void Stop();
    /// How far its steered wheels are turned, as the key D turns them, as a share of full lock.
    float WheelsTurned() const;
    /// Degrees from the direction to where it faces, to the right, in the plan.
    float SkewFrom(Vec3 along) const;
    /// Whether the forks lie within so many metres of the line through the point in that direction; where they leave
    /// only a pallet's runners' few centimetres, tips and all, and square to it within a few degrees.
    bool SquareOnTheLine(Vec3 point, Vec3 along, float sideways) const;
    /// Backs out along the line through the point in that direction, its fixed front axle steered onto the line, which
    /// squares it up on the line, until its middle lies so many metres short of the point or something behind holds it.
    void BackOutAlong(Vec3 point, Vec3 along, float metres);
    /// The names of what its body's box meets, beside its own: what holds it off, for the log.
    std::string Touching() const;

    Operator& op_;
    Forklift& machine_;
    float sense_ = 1; ///< Which way the key D turns it: +1 to the right.
    float pivotAhead_ = 0; ///< Metres from its middle forward to its front axle.
};

} // namespace bw::driver
