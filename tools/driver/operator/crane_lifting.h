#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <optional>
#include <vector>

namespace bw {
class SnappableTarget;
class Building;
class Crane;
class DragableObject;
class Object;
class OnMapArea;
} // namespace bw

// What every lifting step does with a crane: bring it to a place on the site from which it reaches its loads and
// their targets, and carry one load at a time from where it lies to where it goes.
namespace bw::driver {

class CraneHands;
class Operator;
struct DrivingRoom;

/// One load and where it goes.
struct Lift {
    DragableObject* load = nullptr;
    Pose goal;                   ///< Of the load's own frame, set in place.
    Bounds goalBox;              ///< What it fills there.
    std::function<bool()> ready; ///< Letting go now sets it in place, as the target's colour shows.
    /// The height that its lowest point clears on its own way, when that is lower than what the step must clear: a
    /// load lifted no higher than it must be reaches farther under the boom.
    float ownClearance = kInfinity;
    float Clearance(float step) const { return std::min(step, ownClearance); }
};

/// The elements of a kit or of wooden walls that are due now, each with the free ghost of its shape that it goes to:
/// all of them, or for a kit those of the stage being built. A ghost goes to one element only.
std::vector<Lift> DueLifts(SnappableTarget& step);

/// Those of a kit's later stages, for which no element has been set yet.
std::vector<Lift> LaterLifts(SnappableTarget& step);

/// The whole box of what the object shows, in the world.
Bounds WorldBounds(const Object& object);

/// The crane that the step asks for: the tower crane when it asks for one, else the mobile crane.
Crane& LiftingCrane(const Building& building);

/// Lifts that come after those of now, and the height over which they will be carried.
struct Later {
    std::vector<Lift> lifts;
    float clearHeight = 0;
};

/// Brings the crane to work: a mobile crane drives onto the site to a place from which it reaches as many of the
/// lifts as it can, clear of every load and target, and sets its outriggers; a tower crane is already standing.
/// Answers the lifts that it reaches from there, high enough to carry each with its lowest point at `clearHeight`.
/// `standing` is what has been built already; `allowed` may rule a lift out from a place of the slewing axis. Of the
/// places that reach as many lifts, one that reaches more of `later` too is better. Where it comes to stand on its way
/// out of reach of them all, as where a load has been moved meanwhile, it answers none and stays stowed, to be brought
/// again from there.
std::vector<Lift> BringCraneTo(Operator& op, Crane& crane, CraneHands& arm, const OnMapArea& site,
                               const std::vector<Lift>& lifts, const std::vector<Bounds>& standing, float clearHeight,
                               const std::function<bool(const Lift&, Vec3)>& allowed = {}, const Later& later = {});

/// The place in the crane's reach on the site that lies farthest from everything around, of those that `usable`
/// accepts when it is given.
Vec3 FreePlace(const CraneHands& arm, const OnMapArea& site, const std::vector<Bounds>& around,
               const std::function<bool(Vec3)>& usable = {});

/// Where no stand with room for the outriggers reaches both a load and its goal, for any of the lifts, a lift of the
/// first load that can be so to a station on the open ground on its way: reached together with the load from one stand,
/// and with its goal from another, as a player moves a pallet round a building in two lifts. None while some lift is in
/// one stand's reach, or where no station will do.
std::optional<Lift> WayStation(const Crane& crane, const CraneHands& arm, const OnMapArea& site,
                               const std::vector<Lift>& lifts, const std::vector<Bounds>& standing, float clearHeight);

/// Drives the mobile crane, stowed for the road, from where it stands on the site out through the gate to face the
/// road, by a way planned round what stands and lies about, as it came in. False, and it stays where it stands, when
/// the planner finds no such way: as where what it set stands closer to it than its sides.
bool DriveCraneOffTheSite(Operator& op, Crane& crane, CraneHands& arm, const OnMapArea& site);

/// What to do with a piece that the hook caught in place of the load: carry it to its own place, when it is due too,
/// or else put it down out of the way.
struct Caught {
    std::function<std::optional<Lift>(const DragableObject& piece)> lift;
    std::function<Vec3(const DragableObject& piece)> aside;
};

/// Lifts the piece on the hook over everything up to `clearHeight`, lowers it onto the ground at the place and lets go,
/// and raises the empty hook again.
void SetAside(Operator& op, CraneHands& arm, const DragableObject& piece, Vec3 place, float clearHeight);

/// How a carry ended.
enum class Carried {
    Set,      ///< In its place.
    NotReady, ///< Still on the hook, short of its place.
    Missed,   ///< The hook could not take it from here.
    Other,    ///< The hook caught another piece in its place, and set that one or put it aside.
};

/// Hooks the load where it lies, lifts it over everything up to `clearHeight`, swings it over its goal, lowers it until
/// it is ready and lets go; then raises the empty hook, unless `stepOver` holds by then.
Carried Carry(Operator& op, CraneHands& arm, const Lift& lift, float clearHeight, const Caught& caught = {},
              const std::function<bool()>& stepOver = {});

} // namespace bw::driver
