#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <vector>

namespace bw {
class OnMapArea;
class Transform;
class Vehicle;
} // namespace bw

namespace bw::town {
struct Place;
} // namespace bw::town

namespace bw::driver {

class Operator;

/// Whether the vehicle has hardly moved for a while, as when it stands against something and a driver stops pushing.
class HeldUp {
public:
    explicit HeldUp(const Vehicle& vehicle);
    bool operator()();

private:
    const Vehicle& vehicle_;
    Vec3 mark_;
    float since_;
};

/// The road nodes from the one nearest `from` to the one nearest `to`, by the shortest way that the town's streets
/// allow, one-way streets taken only their way. Empty when no way leads there.
std::vector<Vec3> RoadRoute(Vec3 from, Vec3 to);

/// Out of the place where the vehicle stands, along the roads, to the road in front of the site's gate.
/// The way from where the vehicle stands, out of its bay and along the roads, to `point`.
std::vector<Vec3> RoadRouteTo(const Vehicle& vehicle, Vec3 point);
std::vector<Vec3> RouteToSite(const Vehicle& vehicle, const OnMapArea& site);

/// Drives through the points in turn, as a player steers: towards the next point, turning on the spot first when it
/// lies far off to the side. In drive mode; the keys are released at the end. It stops early once `enough` holds.
void DriveThrough(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, float arrival = 2.5f,
                  const std::function<bool()>& enough = {});
/// Along the straight line from `from` to `to`, as a driver keeps to a lane: steering towards a point a few metres
/// ahead on the line, so that it comes onto the line and lies straight along it. Slowly, and it stops at `to` or once
/// `enough` holds.
void DriveAlong(Operator& op, Vehicle& vehicle, Vec3 from, Vec3 to, float speed,
                const std::function<bool()>& enough = {});
/// Which point of a vehicle that backs it keeps on its line: its middle, or the point about which it turns, between
/// its fixed wheels. Steered by its middle, which turning the wheels to bring the back round first swings the other
/// way, a long truck wanders off the line the longer it backs; steered by its pivot, it comes onto the line and lies
/// straight along it.
enum class KeptOnTheLine { Middle, Pivot };

/// Backs along the straight line from `from` to `to`, as a driver looking over the shoulder keeps the rear on it:
/// slowly, by the gear lever, until its middle passes `to`, and then into a forward gear; or until `enough` holds, when
/// it lets go of the keys and leaves the machine to what took it. False if neither came about.
bool BackAlong(Operator& op, Vehicle& vehicle, Vec3 from, Vec3 to, const std::function<bool()>& enough = {},
               KeptOnTheLine kept = KeptOnTheLine::Middle);
/// Holds the brake until the vehicle stands still, for at most so many seconds.
void BrakeToAStop(Operator& op, Vehicle& vehicle, float seconds = 10);
/// The gear lever, by its key, until the lever shows that gear; and then so many seconds more from the press, for moves
/// that are timed from a lever that has settled, as the crane's are.
void ShiftInto(Operator& op, Vehicle& vehicle, bool reverse, float settle = 0);
/// Straight back, by the gear lever, until it stands so many metres from where it began or `enough` holds; then into a
/// forward gear.
void BackUp(Operator& op, Vehicle& vehicle, float metres, const std::function<bool()>& enough = {});
/// Turns on the spot until it faces the point; a machine on wheels, which cannot, in short moves forward and back.
void TurnToFace(Operator& op, Vehicle& vehicle, Vec3 point, float tolerance = 3);
/// Out of the place that it stands in, along the roads to the node nearest the point, and on to the point.
void DriveAlongRoadsTo(Operator& op, Vehicle& vehicle, Vec3 point);
/// Along the roads to the site's gate, and onto the site to a point in the site's own frame.
void DriveOntoSite(Operator& op, Vehicle& vehicle, const OnMapArea& site, Vec3 localTarget);

/// Whether the machine, in its parking bay, leaves the base by the lane between the rows: one on tracks whose straight
/// way to the gate would cut through what is parked in the other row.
bool LeavesByTheLane(const Vehicle& vehicle);
/// Whether the machine, parked in a bay of the base, would cut through a bay that something is parked in, or pass so
/// near one that it touched what stands there, on the straight way out of its bay to the gate.
bool WayOutCutsThroughTheBays(const Vehicle& vehicle);
/// The middle of the base's lane between the rows in front of the parking bay, from where a machine drives straight
/// into it, and out of it.
Vec3 InFrontOfBay(const town::Place& base, const Transform& bay);
/// Metres from the vehicle's middle back to the middle of its wheels that do not steer, about which it turns.
float PivotBehind(const Vehicle& vehicle);
/// The ground plane's angle from the vehicle's heading to the point, in degrees to the right.
float BearingTo(const Vehicle& vehicle, Vec3 point);
float PlanDistance(const Vehicle& vehicle, Vec3 point);

} // namespace bw::driver
