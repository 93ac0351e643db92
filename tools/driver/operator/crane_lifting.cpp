#include "driver/operator/crane_lifting.h"

#include "driver/operator/crane_hands.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/vehicles/vehicle_type.h"
#include "game/construction/tasks/mono_task.h"
#include "game/layers.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/crane/crane.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/joint_connector.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <cmath>

namespace bw::driver {
namespace {

constexpr float kClearOfBody = 4.8f; ///< Metres from the slewing axis that its upper and outriggers sweep.
constexpr float kReachMargin = 1;    ///< Metres inside the least and most reach.
/// Metres inside the least and most reach for a later lift: the carrier stops a little off the place that it aims
/// at, and from where it stands then it must still reach them without moving.
constexpr float kLaterMargin = 2.5f;
constexpr float kGrid = 1;           ///< Metres between the places that it considers.
constexpr float kWayClearance = 2.5f; ///< Metres from anything lying about to the middle of its way in.
constexpr float kOverTheEye = 4; ///< Metres from a carried load's eye up to the boom's head, with room for its swing.
constexpr float kEmptyHookClearance = 4; ///< Metres over what a load clears that an empty hook passes.
constexpr float kCabAhead = 5;
constexpr float kAsideReach = 10; ///< Metres from the slewing axis within which a piece is put aside.
constexpr float kArrivedAtGate = 6;       ///< Metres from the carrier's middle to its front.
constexpr float kFenceMargin = 7;    ///< Metres from the site's edge to the slewing axis.
constexpr float kPlaceSpare = 0.5f;  ///< Metres of reach and of the boom head's height kept in hand by a chosen place.

float Plan(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Neither down in a dug pit nor up on its heap of dirt or its slab, which no carrier drives over.
bool OnLevelGround(Vec3 point, float siteLevel) {
    constexpr float kStep = 0.25f, kAbove = 10; // Metres off the site's level, and above it where the ray starts.
    const auto hit = Physics::Raycast(point.WithY(siteLevel + kAbove), kDown, 2 * kAbove,
                                      LayerMask{layers::kGround, layers::kBuilding}, Triggers::Ignore);
    return !hit || std::abs(hit->point.y - siteLevel) < kStep;
}

/// Degrees that a way turns through from one heading to the next, in the plan.
float Bend(Vec3 before, Vec3 after) {
    const float turn = Atan2Deg(after.x, after.z) - Atan2Deg(before.x, before.z);
    return std::remainder(turn, 360.0f);
}

/// Plan metres from the point to the box.
float PlanDistance(const Bounds& box, Vec3 point) {
    const Vec3 closest = box.ClosestPoint(point);
    return Plan(closest, point);
}

/// The rope's place when the load is set at its goal: over its eye there.
Vec3 EyeAtGoal(const Lift& lift) {
    const Transform& load = lift.load->transform();
    const Vec3 eye = lift.load->toConnect ? lift.load->toConnect->transform().position() : load.position();
    const Vec3 local = Inverse(load.rotation()) * (eye - load.position());
    return lift.goal.position + lift.goal.rotation * local;
}

Vec3 EyeOf(const DragableObject& load) {
    return load.toConnect ? load.toConnect->transform().position() : load.transform().position();
}

struct Stand {
    Vec3 axis;           ///< Where the slewing axis stands.
    int reached = 0;     ///< Lifts in reach.
    int laterReached = 0; ///< Of the later lifts.
    bool wayOut = false; ///< Its way in stays clear of what is still to be built.
    float most = 0;      ///< The farthest reach that they take.

    /// More lifts, then more of the later ones, then a way out, then a shorter reach.
    bool Better(const Stand& other) const {
        if (reached != other.reached) return reached > other.reached;
        if (laterReached != other.laterReached) return laterReached > other.laterReached;
        if (wayOut != other.wayOut) return wayOut;
        return most < other.most;
    }
};

/// Through the points with the wheels steered towards the next, slowly through bends and at the end, as a truck that
/// cannot turn on the spot must; a point close by that has fallen behind was cut through in a bend.
void ShiftInto(Operator& op, Vehicle& vehicle, bool reverse);

/// `track`, when given, gets the points of its way on the last leg.
void DriveCarrierThrough(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& points, std::vector<Vec3>* track) {
    constexpr float kTrackStep = 1.5f; // Metres between the points that it remembers of its way.
    ShiftInto(op, vehicle, false);
    constexpr float kArrived = 0.8f, kPassing = 3.5f, kNearBy = 4, kSlowFrom = 8; // Metres.
    constexpr float kCruise = 7, kBend = 2.5f, kCreep = 0.8f;                     // Metres a second.
    constexpr float kCorner = 40, kCornerNear = 20;                               // Degrees, and metres.
    constexpr float kBrakeAbove = 1;                                              // Metres a second.
    constexpr float kLookAhead = 6, kPassedWithin = 10;                           // Metres.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 point = points[i];
        const bool last = i + 1 == points.size();
        // It slows down before a crossroads where it turns, or it runs wide of the corner and off the road.
        const Vec3 from = i > 0 ? points[i - 1] : vehicle.transform().position();
        const bool corner = !last && std::abs(Bend(point - from, points[i + 1] - point)) > kCorner;
        op.Doing(last ? "driving the crane to its place" : "driving the crane to the site");
        // It keeps to the line from the last point as a driver keeps to a lane, steering at a point a little ahead on
        // it: a carrier that makes straight for each point runs wide, and circles round one that is close by.
        const Vec3 lane{point.x - from.x, 0, point.z - from.z};
        const float laneLength = Length(lane);
        const auto along = [&] { return Dot(vehicle.transform().position() - from, lane / laneLength); };
        const auto aim = [&] {
            if (i == 0 || laneLength < kLookAhead) return point;
            const float at = along();
            return at + kLookAhead >= laneLength ? point : from + lane / laneLength * std::max(0.0f, at + kLookAhead);
        };
        const bool arrived = op.WaitUntil(
            [&] {
                const float distance = driver::PlanDistance(vehicle, point), off = BearingTo(vehicle, aim());
                const bool behind = std::abs(BearingTo(vehicle, point)) > 90;
                if (distance < (last ? kArrived : kPassing) || (distance < kNearBy && behind)) return true;
                // A point on the way that it has come abreast of is passed, though a wide bend took it a little off.
                if (!last && i > 0 && laneLength > 0 && along() >= laneLength && distance < kPassedWithin) return true;
                const Vec3 here = vehicle.transform().position();
                if (track && last && (track->empty() || Plan(track->back(), here) > kTrackStep)) track->push_back(here);
                const float limit = last && distance < kSlowFrom   ? kCreep
                                    : std::abs(off) > 15 || (corner && distance < kCornerNear) ? kBend
                                                                                                : kCruise;
                op.hands.Key("W", std::abs(vehicle.GetSpeed()) < limit);
                // A heavy carrier rolls on far: it brakes down to the speed of a bend, and creeps the last metres.
                op.hands.Key("S", !last && std::abs(vehicle.GetSpeed()) > limit + kBrakeAbove);
                op.hands.Keys("A", "D", off, 2);
                return false;
            },
            120);
        if (!arrived) throw CommandError("the crane got stuck on its way to its place");
    }
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    op.hands.Key("S", true);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.1f; }, 5);
    op.hands.Key("S", false);
}

/// By the gear lever's key, until the lever shows that gear.
void ShiftInto(Operator& op, Vehicle& vehicle, bool reverse) {
    for (int tries = 0; vehicle.input && vehicle.input->reverse != reverse && tries < 4; ++tries) {
        op.hands.Press("R");
        op.Wait(0.2f);
    }
}

/// Metres from the carrier's middle back to the middle of its wheels that do not steer, about which it turns.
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

/// Backs up along the way that it came, to its start, in reverse gear, as a truck leaves a tight place; and puts it in
/// forward gear again.
///
/// It steers the point about which it turns, between its fixed wheels, for a point some way back along the track.
/// Steered by its middle it would swing that the wrong way first, since turning the wheels to bring its back round
/// swings its front out, and it would leave the track altogether.
void BackCarrierAlong(Operator& op, Vehicle& vehicle, const std::vector<Vec3>& track) {
    constexpr float kReached = 2, kPassed = 4, kLookBack = 5, kSpeed = 1.2f; // Metres, and metres a second.
    constexpr float kBackingDeadZone = 2, kFullLockOff = 25;                 // Degrees.
    if (track.empty()) return;
    op.Doing("backing the crane out");
    ShiftInto(op, vehicle, true);
    // Where the pivot passed on the way in, from where it stands now back towards the start.
    const float behind = PivotBehind(vehicle);
    std::vector<Vec3> pivots;
    for (std::size_t i = track.size(); i-- > 0;) {
        const Vec3 way = track[std::min(i + 1, track.size() - 1)] - track[i == 0 ? 0 : i - 1];
        const Vec3 along{way.x, 0, way.z};
        const Vec3 heading = Length(along) > 0 ? Normalized(along) : vehicle.transform().forward();
        pivots.push_back(track[i] - heading * behind);
    }
    const auto pivot = [&] { return vehicle.transform().position() - vehicle.transform().forward() * behind; };
    const auto out = [&] {
        const Vec3 to = pivots.back() - pivot();
        const float distance = Plan(pivots.back(), pivot());
        return distance < kReached || (Dot(to, vehicle.transform().forward()) > 0 && distance < kPassed);
    };
    std::size_t passed = 0;
    const bool arrived = op.WaitUntil(
        [&] {
            if (out()) return true;
            const Vec3 here = pivot();
            // The nearest point not yet passed, and then the first that lies far enough back.
            while (passed + 1 < pivots.size() && Plan(pivots[passed + 1], here) <= Plan(pivots[passed], here)) ++passed;
            std::size_t aim = passed;
            while (aim + 1 < pivots.size() && Plan(pivots[aim], here) < kLookBack) ++aim;
            const Vec3 to = pivots[aim] - here;
            const float back = -Dot(to, vehicle.transform().forward()), side = Dot(to, vehicle.transform().right());
            op.hands.Key("W", std::abs(vehicle.GetSpeed()) < kSpeed);
            // Backing up, the wheels turned right swing its back to the right; held in short presses, as a truck on
            // full lock swings its front wide and overshoots.
            const float off = Atan2Deg(side, back);
            const bool press = float(Time::Frame() % 10) < 10 * std::min(1.f, std::abs(off) / kFullLockOff);
            op.hands.Keys("A", "D", press ? off : 0, kBackingDeadZone);
            return false;
        },
        60);
    op.hands.Key("W", false);
    op.hands.Keys("A", "D", 0);
    op.hands.Key("S", true);
    op.WaitUntil([&] { return std::abs(vehicle.GetSpeed()) < 0.1f; }, 5);
    op.hands.Key("S", false);
    ShiftInto(op, vehicle, false);
    if (!arrived && !out()) throw CommandError("the crane cannot back out of its place");
}

} // namespace

Bounds WorldBounds(const Object& object) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& shown : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!shown->mesh) continue;
        const Bounds box = shown->bounds();
        if (!all) all = box;
        else {
            all->Encapsulate(box.min());
            all->Encapsulate(box.max());
        }
    }
    return all.value_or(Bounds{object.transform().position(), {}});
}

Crane& LiftingCrane(const Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    bool tower = false;
    if (step && step->taskAsset)
        for (const ConstructionTask::RequiredVehicleType& type : step->taskAsset->requiredVehicleTypes)
            tower |= type.vehicleType && type.vehicleType->categoryName == "Crane";
    Vehicle& vehicle = Operator::VehicleOfCategory(tower ? "Crane" : "Mobile Crane");
    Crane* crane = dynamic_cast<Crane*>(&vehicle);
    if (!crane || !crane->hooksRigidbody || !crane->craneHookJoint || !crane->towerRigidbody)
        throw CommandError("the crane has no hook on a rope");
    return *crane;
}

std::vector<Lift> BringCraneTo(Operator& op, Crane& crane, CraneHands& arm, const OnMapArea& site,
                               const std::vector<Lift>& lifts, const std::vector<Bounds>& standing, float clearHeight,
                               const std::function<bool(const Lift&, Vec3)>& allowed, const Later& later) {
    const Transform& frame = site.transform();
    // The crane's body keeps clear of whatever lies about, stands or is to be built; its way in, of what is solid. It
    // backs out the way that it came in, and by then a free ghost on that way may stand: a way clear of those too is
    // better.
    std::vector<Bounds> solid = standing, obstacles = standing;
    // The machines of the earlier steps that still stand about the site, and the goods delivered to it.
    const auto nearby = [&](const Object& thing) {
        return Plan(thing.transform().position(), frame.position()) < 2 * site.fieldBounds;
    };
    for (const Ref<Vehicle> other : Session().ownedVehicles)
        if (other && other.get() != &crane && nearby(other->object())) solid.push_back(WorldBounds(other->object()));
    for (const Ref<DragableProduct> piece : FindAll<DragableProduct>())
        if (!piece->connectedVehicle && nearby(piece->object()) &&
            std::ranges::none_of(lifts, [&](const Lift& lift) { return lift.load == static_cast<DragableObject*>(piece.get()); }))
            solid.push_back(WorldBounds(piece->object()));
    obstacles = solid;
    for (const Lift& lift : lifts) {
        solid.push_back(WorldBounds(lift.load->object()));
        obstacles.push_back(solid.back());
        obstacles.push_back(lift.goalBox);
    }
    // The boom's head must stand high enough over the load hanging from it, or a wide load swings into the boom.
    // A place is chosen with room to spare, for the carrier stops a little off it and stands a little higher or lower
    // on its outriggers; once there, what it reaches is what it reaches.
    float spare = 0;
    const auto reachesOver = [&](Vec3 axis, const Lift& lift, float& most, float clear, float margin) {
        if (allowed && !allowed(lift, axis)) return false;
        const float eyeUp = EyeAtGoal(lift).y - lift.goal.position.y;
        const float carried = std::max(clear + eyeUp, EyeAtGoal(lift).y) + kOverTheEye;
        for (const Vec3 point : {EyeOf(*lift.load), EyeAtGoal(lift)}) {
            const float reach = Plan(axis, point);
            if (reach < arm.LeastReach() + margin || reach > arm.MostReach() - margin - spare) return false;
            if (arm.HeadHeightAt(reach + spare) < carried + spare) return false;
            most = std::max(most, reach);
        }
        return true;
    };
    const auto reaches = [&](Vec3 axis, const Lift& lift, float& most) {
        return reachesOver(axis, lift, most, lift.Clearance(clearHeight), kReachMargin);
    };

    // Where it stands already will do while it reaches the next load.
    if (crane.preparedToWork || crane.isStationary) {
        std::vector<Lift> reached;
        for (const Lift& lift : lifts) {
            float most = 0;
            if (reaches(arm.SlewingAxis(), lift, most)) reached.push_back(lift);
        }
        if (!reached.empty() || crane.isStationary) return reached;
    }
    // It drives in through the gate, facing into the site, and straight on to its place, so its slewing axis ends up
    // on that line. Or, when it stands on the site already, from where it came in, to which it backs out first; or,
    // parked there, from where it stands, as it faces.
    const float depth = site.fieldBounds;
    const Vec3 here = frame.InverseTransformPoint(crane.transform().position());
    const bool onSite = std::max(std::abs(here.x), std::abs(here.z)) <= depth;
    const auto flat = [](Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); };
    Vec3 gate = frame.TransformPoint({0, 0, depth - 4}), heading = flat(-frame.forward());
    if (!arm.wayIn.empty()) {
        gate = arm.wayIn.front();
        if (arm.wayIn.size() > 1) heading = flat(arm.wayIn[std::min<std::size_t>(3, arm.wayIn.size() - 1)] - gate);
    } else if (onSite) {
        gate = crane.transform().position();
        heading = flat(crane.transform().forward());
    }
    const float axisBehind = -crane.transform().InverseTransformPoint(arm.SlewingAxis()).z;
    const auto carrierFor = [&](Vec3 axis) {
        const Vec3 way = axis - gate;
        return axis + Normalized(Vec3{way.x, 0, way.z}) * axisBehind;
    };
    const auto wayIsClear = [&](Vec3 carrier, const std::vector<Bounds>& around) {
        // A carrier that steers its wheels takes the bend from its heading only if it is gentle.
        const Vec3 to = carrier - gate;
        if (std::abs(Dot(to, Vec3{heading.z, 0, -heading.x})) > Dot(to, heading)) return false;
        // On to where its cab stands, beyond its middle.
        const Vec3 cab = carrier + Normalized(Vec3{carrier.x - gate.x, 0, carrier.z - gate.z}) * kCabAhead;
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vec3 at = Lerp(gate, cab, t);
            if (!OnLevelGround(at, frame.position().y)) return false;
            for (const Bounds& box : around)
                if (PlanDistance(box, at) < kWayClearance) return false;
        }
        return true;
    };
    std::optional<Stand> best;
    spare = kPlaceSpare;
    for (float x = -depth + kFenceMargin; x <= depth - kFenceMargin; x += kGrid)
        for (float z = -depth + kFenceMargin; z <= depth - 10; z += kGrid) {
            const Vec3 axis = frame.TransformPoint({x, 0, z});
            if (std::ranges::any_of(obstacles, [&](const Bounds& box) { return PlanDistance(box, axis) < kClearOfBody; }))
                continue;
            Stand stand{axis};
            // What it sets from here stands on its way out when that passes the places: it would wall itself in.
            std::vector<Bounds> walledIn = solid;
            for (const Lift& lift : lifts)
                if (reaches(axis, lift, stand.most)) {
                    ++stand.reached;
                    walledIn.push_back(lift.goalBox);
                }
            for (const Lift& lift : later.lifts) {
                float unused = 0;
                stand.laterReached += reachesOver(axis, lift, unused, later.clearHeight, kLaterMargin) ? 1 : 0;
            }
            if (stand.reached == 0 || !wayIsClear(carrierFor(axis), walledIn)) continue;
            stand.wayOut = wayIsClear(carrierFor(axis), obstacles);
            if (!best || stand.Better(*best)) best = stand;
        }
    if (!best) throw CommandError("the crane has no place on the site from which it reaches its loads");
    spare = 0;
    const Vec3 carrier = carrierFor(best->axis), local = frame.InverseTransformPoint(carrier);
    Log::Debug("operator: the crane stands at {:.1f}, {:.1f} on the site and reaches {} of {} lifts, and {} of {} later",
               local.x, local.z, best->reached, lifts.size(), best->laterReached, later.lifts.size());
    arm.Work(false);
    std::vector<Vec3> way;
    if (!onSite) {
        // From the road in front of the gate along one lane to the gate, which it need not turn into sharply.
        if (driver::PlanDistance(crane, gate) > depth + 10) way = RouteToSite(crane, site);
        way.push_back(gate);
    } else if (!arm.wayIn.empty()) {
        // From one place to another: back out the way that it came in, and on to the new place.
        BackCarrierAlong(op, crane, arm.wayIn);
    }
    arm.wayIn.clear();
    way.push_back(carrier);
    DriveCarrierThrough(op, crane, way, &arm.wayIn);
    arm.Work(true);
    // What it came for, though it stands a little off the place that it aimed at.
    std::vector<Lift> reached;
    for (const Lift& lift : lifts) {
        float most = 0;
        if (reaches(best->axis, lift, most)) reached.push_back(lift);
    }
    return reached;
}

Vec3 FreePlace(const CraneHands& arm, const OnMapArea& site, const std::vector<Bounds>& around,
               const std::function<bool(Vec3)>& usable) {
    const Transform& frame = site.transform();
    const float edge = site.fieldBounds - kFenceMargin / 2;
    std::optional<Vec3> best;
    float widest = -kInfinity;
    for (float x = -edge; x <= edge; x += kGrid)
        for (float z = -edge; z <= edge; z += kGrid) {
            const Vec3 point = frame.TransformPoint({x, 0, z});
            const float reach = Plan(arm.SlewingAxis(), point);
            // Within an easy reach, where it can be lifted again from here.
            if (reach < arm.LeastReach() + kReachMargin || reach > std::min(arm.MostReach() - kReachMargin, kAsideReach))
                continue;
            if (usable && !usable(point)) continue;
            float room = reach - kClearOfBody;
            for (const Bounds& box : around) room = std::min(room, PlanDistance(box, point));
            if (room > widest) {
                widest = room;
                best = point;
            }
        }
    // Where nothing is usable, the widest place of all is still better than none.
    if (!best && usable) return FreePlace(arm, site, around);
    return best.value_or(arm.Anchor());
}

Carried Carry(Operator& op, CraneHands& arm, const Lift& lift, float clearHeight, const Caught& caught) {
    DragableObject& load = *lift.load;
    op.Doing("hooking " + load.object().name);
    // An empty hook passes high over everything, or it catches what lies in its way.
    if (arm.HeldLoad() && arm.HeldLoad() != &load) arm.Release();
    arm.HookTo(clearHeight + kEmptyHookClearance);
    // Its boom high and long, so that a wide load hangs clear of it.
    arm.TelescopeTo(0.95f);
    arm.MoveOver(EyeOf(load));
    arm.HookTo(EyeOf(load).y + 2);
    arm.Settle();
    if (!arm.Take(load)) {
        // It caught a piece that lies on it or in its way: one that is due too goes to its own place, another aside,
        // as a player clears the way.
        if (const DragableObject* other = arm.HeldLoad(); other && caught.lift && caught.aside) {
            if (const std::optional<Lift> instead = caught.lift(*other)) {
                Log::Debug("operator: the hook caught {} in place of {}, and sets that first", other->object().name,
                           load.object().name);
                Carry(op, arm, *instead, clearHeight, caught);
                return Carried::Other;
            }
            const Vec3 place = caught.aside(*other);
            Log::Debug("operator: the hook caught {} in place of {}, which it sets aside", other->object().name,
                       load.object().name);
            op.Doing("setting aside " + other->object().name);
            arm.RaiseUntil([&] { return WorldBounds(other->object()).min().y > clearHeight; });
            arm.Settle();
            arm.MoveOver(place, 0.5f);
            arm.LowerUntil([] { return false; });
            arm.Settle();
            arm.Release();
            arm.HookTo(clearHeight + kEmptyHookClearance);
            return Carried::Other;
        }
        arm.Release();
        arm.HookTo(clearHeight + kEmptyHookClearance);
        return Carried::Missed;
    }
    // Up until its lowest point clears everything, then over its goal.
    op.Doing("lifting " + load.object().name);
    const float clear = lift.Clearance(clearHeight);
    arm.RaiseUntil([&] { return WorldBounds(load.object()).min().y > clear; });
    arm.Settle();
    const Vec3 over = EyeAtGoal(lift);
    const auto eye = [&] { return EyeOf(load); };
    arm.MoveOver(over, 0.2f);
    arm.MoveUntilOver(eye, over, 0.2f);
    // Down onto it, the load's eye kept over its place, until the target shows that it takes the load.
    op.Doing("setting down " + load.object().name);
    const auto low = [&](float margin) {
        return [&, margin] { return lift.ready() || load.transform().position().y < lift.goal.position.y + margin; };
    };
    arm.LowerUntil(low(1));
    arm.Settle();
    for (int pass = 0; pass < 3 && !lift.ready(); ++pass) {
        arm.MoveUntilOver(eye, over, 0.15f);
        arm.LowerUntil(low(0.1f));
        arm.Settle();
    }
    const bool ready = lift.ready();
    Log::Debug("operator: {} hangs {:.2f} m from its place, {}", load.object().name,
               Distance(load.transform().position(), lift.goal.position), ready ? "ready" : "not ready");
    if (ready) arm.Release();
    arm.HookTo(clearHeight + kEmptyHookClearance);
    return ready ? Carried::Set : Carried::NotReady;
}

} // namespace bw::driver
