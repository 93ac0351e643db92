#include "driver/operator/crane_lifting.h"

#include "driver/operator/carrier_way.h"
#include "driver/operator/crane_driving.h"
#include "driver/operator/crane_hands.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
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

#include <fmt/core.h>

#include <chrono>
#include <array>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace bw::driver {
namespace {

constexpr float kClearOfBody = 4.8f; ///< Metres from the slewing axis that its upper and outriggers sweep.
constexpr float kReachMargin = 1;    ///< Metres inside the least and most reach.
/// Metres inside the least and most reach for a later lift: the carrier stops a little off the place that it aims
/// at, and from where it stands then it must still reach them without moving.
constexpr float kLaterMargin = 2.5f;
constexpr float kGrid = 1;           ///< Metres between the places that it considers.
constexpr float kOverTheEye = 4; ///< Metres from a carried load's eye up to the boom's head, with room for its swing.
constexpr float kEmptyHookClearance = 4; ///< Metres over what a load clears that an empty hook passes.
constexpr float kAsideReach = 10; ///< Metres from the slewing axis within which a piece is put aside.
constexpr float kLiftOff = 0.2f;  ///< Metres that a load is lifted off where it lay by taps, before the rest.
constexpr float kFenceMargin = 7;    ///< Metres from the site's edge to the slewing axis.
constexpr float kPlaceSpare = 0.5f;  ///< Metres of reach and of the boom head's height kept in hand by a chosen place.
constexpr float kFenceRoom = 1.5f;   ///< Metres from the fence to the carrier's middle line.
constexpr float kGateHalfWidth = 4;  ///< Metres.
constexpr float kInTheGate = 6;      ///< Metres beyond the fence that a carrier coming in through the gate reaches.
constexpr float kBeamsRoom = 0.9f;   ///< Metres between its outriggers' beams and a raised ground beside its way.
/// Places with as many lifts in reach that it tries for a way that keeps clear of everything still to be built, once
/// it has one that only keeps it from walling itself in.
constexpr int kMoreForAWayOut = 25;

/// Neither down in a dug pit nor up on its heap of dirt or its slab, which no carrier drives over.
/// Metres that the ground there stands over the site's level, or under it; none where nothing is hit.
float OffTheLevel(Vec3 point, float siteLevel) {
    constexpr float kAbove = 10; // Metres above the level where the ray starts.
    const auto hit = Physics::Raycast(point.WithY(siteLevel + kAbove), kDown, 2 * kAbove,
                                      LayerMask{layers::kGround, layers::kBuilding}, Triggers::Ignore);
    return hit ? hit->point.y - siteLevel : 0;
}

constexpr float kStep = 0.25f; ///< Metres off the site's level that count as level.

bool OnLevelGround(Vec3 point, float siteLevel) { return std::abs(OffTheLevel(point, siteLevel)) < kStep; }
/// Nothing rises there, though the ground may fall away into a pit.
bool UnderTheLevel(Vec3 point, float siteLevel) { return OffTheLevel(point, siteLevel) < kStep; }

/// Plan metres from the point to the box.
float PlanDistance(const Bounds& box, Vec3 point) {
    const Vec3 closest = box.ClosestPoint(point);
    return FlatDistance(closest, point);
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
    Vec3 axis;                         ///< Where the slewing axis stands.
    int reached = 0;                   ///< Lifts in reach.
    int laterReached = 0;              ///< Of the later lifts.
    float most = 0;                    ///< The farthest reach that they take.
    std::vector<Bounds> setFromHere;   ///< The places of the lifts in reach.

    /// More lifts, then more of the later ones, then a shorter reach; of those with a way there, the shortest way wins.
    auto Rank() const { return std::tuple(-reached, -laterReached, most); }
    bool SameRank(const Stand& other) const { return reached == other.reached && laterReached == other.laterReached; }
};

/// The places weighed for the crane that were refused, by why: told when none will do, for a site may be laid out so
/// that none can.
struct Refused {
    int room = 0;     ///< Nearer something than its outriggers and its upper sweep.
    int reach = 0;    ///< With room, but in reach of no lift.
    int offLevel = 0; ///< In reach, but down in a pit or up on a raised ground, where its wheels do not stand.

    std::string Why(std::size_t inReach) const {
        return fmt::format("of the places on the site, {} leave its outriggers no room among what lies and stands "
                           "there and {} reach no load and its place; of the {} that do, {} lie off the level ground "
                           "and {} have no way there",
                           room, reach, inReach, offLevel, int(inReach) - offLevel);
    }
};

/// Where the carrier may begin its way to a new place, and how many legs of the way by which it came in it keeps: from
/// where it stands, and from as far back along the way that it came as that way is still open.
struct Start {
    Placing placing;
    std::size_t keep = 0;
    /// The arc on full lock by which it first lines up with the site, when it begins there; none when it begins as it
    /// stands.
    Leg lineUp;
};

Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }

/// From where it stands, and from the start of the first leg of its way in that it can go back to, facing as it faced
/// there; from the gate while it is off the site. `standing` is what stands on the site now.
std::vector<Start> StartsOf(const Vehicle& carrier, const std::vector<Leg>& wayIn, Placing gate, bool onSite,
                            const CarrierShape& shape, const std::vector<Bounds>& standing) {
    constexpr std::size_t kAlong = 3; // Points along a leg by which it is seen which way it faced.
    const Placing here{carrier.transform().position(), Flat(carrier.transform().forward())};
    if (!onSite) return {{gate}};
    std::vector<Start> starts{{here, wayIn.size()}};
    // A piece set since it drove in may stand across the legs that it drove first.
    const std::size_t keep = LegsToKeep(wayIn, shape, standing);
    if (keep == wayIn.size() || wayIn[keep].points.size() < 2) return starts;
    const Leg& first = wayIn[keep];
    const Vec3 along = Flat(first.points[std::min(kAlong, first.points.size() - 1)] - first.points.front());
    starts.push_back({{first.points.front(), first.reverse ? -along : along}, keep});
    if (keep > 0)
        Log::Debug("operator: the crane can go back only {} of the {} legs of its way in", wayIn.size() - keep,
                   wayIn.size());
    return starts;
}

/// Each start again, lined up with the site's sides: a way is planned in turns of a set angle from the way that the
/// carrier faces, so one that begins turned a little from the site's sides, as a carrier stands wherever its last
/// move left it, runs askew down a lane between what lies along those sides, which is narrow for its length. A driver
/// first draws forward on full lock until he faces down the lane. So, where no way is found as it stands, from each
/// start a forward arc to either side onto the nearest way of facing that is one of those turns from `square`, kept
/// within `room` as far as the carrier already keeps clear where it begins.
std::vector<Start> LinedUp(std::vector<Start> starts, const CarrierShape& shape, const DrivingRoom& room, Vec3 square) {
    constexpr float kStep = 0.5f, kBodyStep = 2.5f, kLined = 0.5f; // Metres, and degrees.
    const std::size_t given = starts.size();
    for (std::size_t i = 0; i < given; ++i) {
        const Placing from = starts[i].placing;
        // Already as clear as it keeps at its start, which may lie close beside what it set.
        float clearance = shape.clearance;
        for (float along = -shape.behind; along < shape.ahead + kBodyStep; along += kBodyStep)
            clearance = std::min(clearance, room.Room(from.at + from.facing * std::min(along, shape.ahead)));
        const float off =
            std::remainder(Atan2Deg(from.facing.x, from.facing.z) - Atan2Deg(square.x, square.z), kFacingStep);
        if (std::abs(off) < kLined) continue;
        for (const float turn : {-off, off > 0 ? kFacingStep - off : -kFacingStep - off}) {
            const float length = std::abs(turn) * kDegToRad * shape.turnRadius;
            const int steps = std::max(1, int(std::ceil(length / kStep)));
            const float bend = turn * kDegToRad / float(steps);
            Start lined{from, starts[i].keep, {{from.at}, false}};
            bool clear = true;
            for (int step = 0; step < steps && clear; ++step) {
                // Half the turn before the step and half after, so that the arc ends turned by all of it.
                lined.placing.facing = Flat(Quat::Yaw(bend / 2 * kRadToDeg) * lined.placing.facing);
                lined.placing.at += lined.placing.facing * (length / float(steps));
                lined.placing.facing = Flat(Quat::Yaw(bend / 2 * kRadToDeg) * lined.placing.facing);
                lined.lineUp.points.push_back(lined.placing.at);
                clear = room.Clear(lined.placing, shape, std::max(clearance, shape.halfWidth));
            }
            if (clear) starts.push_back(std::move(lined));
        }
    }
    return starts;
}

/// The way as it is driven from its start: the arc that lines it up first, where it begins with one.
Way FromItsStart(Way way, const std::vector<Start>& starts) {
    const Leg& lineUp = starts[way.start].lineUp;
    if (lineUp.points.size() > 1) way.legs.insert(way.legs.begin(), lineUp);
    return way;
}

/// Metres that leaving its place by the way that it came costs, down to `keep` legs of it.
float LeavingCost(const std::vector<Leg>& wayIn, std::size_t keep) {
    constexpr float kBacking = 2; // Times a metre forward.
    float cost = 0;
    for (std::size_t i = keep; i < wayIn.size(); ++i) cost += LineLength(wayIn[i].points) * (wayIn[i].reverse ? 1 : kBacking);
    return cost;
}

/// The starts of a search for the carrier's way, each costed by what leaving by the way that it came costs.
std::vector<WayStart> WayStarts(const std::vector<Start>& starts, const std::vector<Leg>& wayIn) {
    std::vector<WayStart> from;
    from.reserve(starts.size());
    for (const Start& start : starts)
        from.push_back({start.placing, LeavingCost(wayIn, start.keep) + LineLength(start.lineUp.points)});
    return from;
}

/// What the carrier may drive over on the site: level ground within the fence or in the gate, round `around`.
DrivingRoom SiteRoom(const OnMapArea& site, std::vector<Bounds> around, const std::function<bool(Vec3)>& level,
                     const std::function<bool(Vec3)>& open = {}) {
    const Transform& frame = site.transform();
    const float depth = site.fieldBounds, inner = depth - kFenceRoom;
    DrivingRoom room;
    room.around = std::move(around);
    room.drivable = [&frame, depth, inner, level](Vec3 point) {
        const Vec3 local = frame.InverseTransformPoint(point);
        const bool inTheGate = std::abs(local.x) < kGateHalfWidth && local.z < depth + kInTheGate;
        if (std::abs(local.x) > inner || local.z < -inner || (local.z > inner && !inTheGate)) return false;
        return !level || level(point);
    };
    room.open = open;
    return room;
}

/// What the crane needs on its way to a place, to look for its way again when it comes off it.
struct Approach {
    Operator& op;
    Crane& crane;
    CraneHands& arm;
    const CarrierShape& shape;
    Placing gate;
    std::array<const DrivingRoom*, 2> rooms; ///< Clear of everything still to be built, and then of what is solid.
    std::function<int(Vec3 axis)> place;     ///< 0 at the place or one beside it as good.
    std::function<bool()> reachesFromHere;
};

/// The boxes of what lies about the site, besides the crane and the pieces that it is to lift: the machines of the
/// earlier steps that still stand about, the goods delivered, and the elements of later stages.
std::vector<Bounds> LyingAbout(const OnMapArea& site, const Crane& crane,
                               const std::function<bool(const DragableObject&)>& toLift) {
    const auto nearby = [&](const Object& thing) {
        return FlatDistance(thing.transform().position(), site.transform().position()) < 2 * site.fieldBounds;
    };
    std::vector<Bounds> around;
    for (const Ref<Vehicle> other : Session().ownedVehicles)
        if (other && other.get() != &crane && nearby(other->object())) around.push_back(WorldBounds(other->object()));
    for (const Ref<DragableObject> piece : FindAll<DragableObject>())
        if (!piece->connectedVehicle && nearby(piece->object()) && !toLift(*piece))
            around.push_back(WorldBounds(piece->object()));
    return around;
}

/// What the crane's body keeps clear of: whatever lies about, stands or is to be built; its way in, of what is solid.
/// It backs out the way that it came in, and by then a free ghost on that way may stand: a way clear of those too is
/// better.
struct Around {
    std::vector<Bounds> solid;     ///< What stands and lies about, and the loads.
    std::vector<Bounds> obstacles; ///< And the loads' goals.
};

Around AroundTheLifts(const OnMapArea& site, const Crane& crane, const std::vector<Lift>& lifts,
                      const std::vector<Bounds>& standing) {
    Around around{standing, {}};
    std::ranges::copy(LyingAbout(site, crane,
                                 [&](const DragableObject& piece) {
                                     return std::ranges::any_of(lifts,
                                                                [&](const Lift& lift) { return lift.load == &piece; });
                                 }),
                      std::back_inserter(around.solid));
    around.obstacles = around.solid;
    for (const Lift& lift : lifts) {
        around.solid.push_back(WorldBounds(lift.load->object()));
        around.obstacles.push_back(around.solid.back());
        around.obstacles.push_back(lift.goalBox);
    }
    return around;
}

/// The boxes of the solids within the site's fence that rise over its level, but the carrier's own: what has been
/// built and the slab that it stands on, and a kit's finished pieces, which stand on the default layer. The ground's
/// and the pit's own colliders keep below that.
std::vector<Bounds> StandingOn(const OnMapArea& site, const Vehicle& carrier) {
    constexpr float kOverTheLevel = 0.2f; // Metres.
    constexpr float kHeight = 50;         // Metres up and down from the site's level that are looked through.
    const LayerMask solids{layers::kDefault, layers::kBuilding, layers::kBigObjects, layers::kMediumObjects,
                           layers::kSmallObjects};
    const auto own = [&](const Object& part) {
        for (const Object* above = &part; above; above = above->parent().get())
            if (above == &carrier.object()) return true;
        return false;
    };
    const Transform& frame = site.transform();
    const float inner = site.fieldBounds - kFenceRoom;
    std::vector<Bounds> standing;
    for (const Ref<Collider>& solid :
         Physics::OverlapBox({frame.position(), frame.rotation()}, {inner, kHeight, inner}, solids, Triggers::Ignore))
        if (solid && solid->bounds().max().y > frame.position().y + kOverTheLevel && !own(solid->object()))
            standing.push_back(solid->bounds());
    return standing;
}

/// Whether the carrier jumped on its leg, from one of the points that it passed to the next or to where it stopped,
/// farther than it drives in a moment.
bool MovedByTheGame(const Leg& driven, Vec3 stopped) {
    constexpr float kJump = 3; // Metres.
    const auto jump = [](Vec3 a, Vec3 b) { return FlatDistance(a, b) > kJump; };
    return std::ranges::adjacent_find(driven.points, jump) != driven.points.end() ||
           (!driven.points.empty() && jump(driven.points.back(), stopped));
}

/// A way on to the place from the starts, clear of everything still to be built or else of what is solid; where the way
/// back by which it came has just failed, one from where it stands first, as a driver who could not back out tries
/// another way, forwards and round or back another way.
std::optional<Way> WayOn(const Approach& to, const std::vector<Start>& starts, const std::vector<Leg>& driven,
                         bool backFailed) {
    const auto find = [&](const std::vector<Start>& from) {
        std::optional<Way> on;
        for (const DrivingRoom* room : to.rooms)
            if (!on) on = FindWays(WayStarts(from, driven), to.shape, *room, 1, to.place).front();
        return on;
    };
    if (backFailed && starts.size() > 1) {
        // The start from where it stands keeps the whole of the way that it came.
        if (std::optional<Way> other = find({starts.front()})) return other;
        Log::Debug("operator: the crane has no other way than back the way that it came");
    }
    return find(starts);
}

/// Leaves its place the way that it came as far as the way begins, and drives the way, which is remembered, so that it
/// can leave the next place so too. Where it stops after a leg is not quite where the plan had it, or something held
/// it up: the rest is planned again from there, as a driver looks round and corrects. True once it stands where it
/// reaches what it came for; false, where it stands then, when it finds no way on from there.
bool DriveToPlace(const Approach& to, const Way& way, std::size_t keep) {
    constexpr float kWellOff = 1.2f, kWellTurned = 12; // Metres, and degrees.
    // Looks again without coming nearer, before it gives up; the way left counts as nearer when a few metres shorter.
    constexpr int kMostInVain = 6;
    constexpr float kNearer = 3, kMoved = 0.5f; // Metres.
    float shortest = way.cost;
    struct Move {
        Leg leg;
        bool leaves = false;
    };
    std::vector<Leg>& driven = to.arm.wayIn;
    const auto movesOf = [&](const std::vector<Leg>& legs, std::size_t kept) {
        std::vector<Move> moves;
        for (Leg& leg : WayBack(driven, kept)) moves.push_back({std::move(leg), true});
        for (const Leg& leg : legs) moves.push_back({leg});
        return moves;
    };
    int inVain = 0;
    for (std::vector<Move> moves = movesOf(way.legs, keep); !moves.empty();) {
        const Move move = std::move(moves.front());
        const Leg& leg = move.leg;
        moves.erase(moves.begin());
        Driven drove = DriveLeg(to.op, to.crane, leg);
        if (MovedByTheGame(drove.leg, to.crane.transform().position())) {
            // Put elsewhere, as a site that ends moves what stands on it: the way by which it came leads back no more.
            driven.clear();
            drove.arrived = false;
        } else if (move.leaves && drove.arrived) {
            driven.pop_back();
        } else if (move.leaves) {
            // Held up on its way back along its last leg: the way by which it came now ends where it stopped on that
            // leg. Kept as a leg of its own, what it backed would be driven forwards again on its next way out, and
            // then the whole of the leg that it had backed along in part.
            CutBackTo(driven, to.crane.transform().position());
        } else if (LineLength(drove.leg.points) > kMoved) {
            // Only a leg that it truly drove is one that it can leave by again: one held up where it began, as after
            // pulling clear of what held it, would be planned back along for ever, and ends nowhere.
            driven.push_back(std::move(drove.leg));
        }
        const Placing now{to.crane.transform().position(), Flat(to.crane.transform().forward())};
        const Vec3 end = leg.points.back(), before = leg.points[leg.points.size() - 2];
        const Vec3 planned = Flat(leg.reverse ? before - end : end - before);
        const bool onPlan =
            drove.arrived && FlatDistance(end, now.at) < kWellOff && Angle(planned, now.facing) < kWellTurned;
        // At the end, a little off its place will do while it reaches something from there.
        if (moves.empty() && drove.arrived && to.reachesFromHere()) return true;
        if (onPlan && !moves.empty()) continue;
        Log::Debug("operator: the crane stands {:.1f} m off where its leg ended{}, and looks for its way again",
                   FlatDistance(end, now.at), drove.arrived ? "" : ", held up");
        // From where it stands, or else from as far back the way that it came as that way is open; but not back that
        // way again once it has failed on it, while there is another.
        const bool backFailed = move.leaves && !drove.arrived;
        std::vector<Start> starts = StartsOf(to.crane, driven, to.gate, true, to.shape, to.rooms[1]->around);
        std::optional<Way> on = WayOn(to, starts, driven, backFailed);
        if (!on) {
            starts = LinedUp(std::move(starts), to.shape, *to.rooms[0], to.gate.facing);
            on = WayOn(to, starts, driven, backFailed);
        }
        if (!on) {
            // A little off its plan, where no way is found from there and it reaches nothing, as where the plan's turns
            // fit a lane only from where it meant to stand, it carries on along the legs that it planned, which steer
            // it back onto them, as a driver does who sees no better way; held up, it has none.
            if (to.reachesFromHere()) return true;
            if (!drove.arrived || moves.empty()) return false;
            Log::Debug("operator: the crane finds no other way, and carries on along its plan");
            continue;
        }
        if (on->cost < shortest - kNearer) {
            shortest = on->cost;
            inVain = 0;
        } else if (++inVain > kMostInVain) {
            throw CommandError("the crane got stuck on its way to its place");
        }
        moves = movesOf(FromItsStart(*on, starts).legs, starts[on->start].keep);
    }
    // A way on of no legs: it stands at its place already.
    return to.reachesFromHere();
}

/// Drives there as `DriveToPlace` does, for a crane that must get there.
void DriveAllTheWay(const Approach& to, const Way& way, std::size_t keep) {
    if (!DriveToPlace(to, way, keep))
        throw CommandError("the crane got stuck on its way to its place, with no way on from there");
}

/// Whether points are on level ground, asked of the ground once for each half metre.
class LevelGround {
public:
    explicit LevelGround(float level, bool (*test)(Vec3, float) = OnLevelGround) : level_(level), test_(test) {}
    bool operator()(Vec3 point) {
        const std::int64_t key = (std::int64_t(std::lround(point.x * 2)) << 32) ^ (std::lround(point.z * 2) & 0xffffffff);
        const auto [known, added] = known_.try_emplace(key, false);
        if (added) known->second = test_(point, level_);
        return known->second;
    }

private:
    float level_;
    bool (*test_)(Vec3, float);
    std::unordered_map<std::int64_t, bool> known_;
};

/// Where a load that came down over its place hangs, and the crane with it: what a miss is read from.
void TellWhereItHangs(const CraneHands& arm, const Lift& lift, bool ready) {
    const DragableObject& load = *lift.load;
    const Vec3 at = load.transform().position(), to = lift.goal.position, hook = arm.Hook(), axis = arm.SlewingAxis();
    const float turned =
        2 * std::acos(std::min(1.0f, std::abs(Dot(load.transform().rotation(), lift.goal.rotation)))) * kRadToDeg;
    Log::Debug("operator: {} hangs {:.2f} m from its place, {}: {:.2f} m off in the plan and {:.2f} m over it, at "
               "{:.1f}, {:.1f}, {:.1f} for {:.1f}, {:.1f}, {:.1f}, turned {:.1f} degrees from it, its eye {:.2f} m off "
               "its own place in the plan; the hook at {:.1f}, {:.1f}, {:.1f}, the slewing axis at {:.1f}, {:.1f}, "
               "reach {:.1f} m",
               load.object().name, Distance(at, to), ready ? "ready" : "not ready", FlatDistance(at, to), at.y - to.y,
               at.x, at.y, at.z, to.x, to.y, to.z, turned, FlatDistance(EyeOf(load), EyeAtGoal(lift)), hook.x, hook.y,
               hook.z, axis.x, axis.z, arm.Reach());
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
    auto [solid, obstacles] = AroundTheLifts(site, crane, lifts, standing);
    // The boom's head must stand high enough over the load hanging from it, or a wide load swings into the boom.
    // A place is chosen with room to spare, for the carrier stops a little off it and stands a little higher or lower
    // on its outriggers; once there, what it reaches is what it reaches.
    float spare = 0;
    const auto reachesOver = [&](Vec3 axis, const Lift& lift, float& most, float clear, float margin) {
        if (allowed && !allowed(lift, axis)) return false;
        const float eyeUp = EyeAtGoal(lift).y - lift.goal.position.y;
        const float carried = std::max(clear + eyeUp, EyeAtGoal(lift).y) + kOverTheEye;
        for (const Vec3 point : {EyeOf(*lift.load), EyeAtGoal(lift)}) {
            const float reach = FlatDistance(axis, point);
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
    // It drives in through the gate, facing into the site, or leaves its place first, and on to the new place along a
    // way that bends or comes in backwards where a straight one would touch what stands or lies about.
    const float depth = site.fieldBounds;
    const Vec3 here = frame.InverseTransformPoint(crane.transform().position());
    const bool onSite = std::max(std::abs(here.x), std::abs(here.z)) <= depth;
    const Placing gate{frame.TransformPoint({0, 0, depth - 4}), Flat(-frame.forward())};
    // Stowed for the road, with its boom down over its cab, it is as long as it drives.
    arm.Work(false);
    CarrierShape shape = ShapeOf(crane, -crane.transform().InverseTransformPoint(arm.SlewingAxis()).z);
    // Its beams keep off a raised ground by a margin: driven, it swings a little wide of its planned line and cuts a
    // little inside it round a bend, and a beam that touches the ground's edge holds it fast.
    shape.bodyHalfWidth += kBeamsRoom;
    const std::vector<Start> starts = StartsOf(crane, arm.wayIn, gate, onSite, shape, solid);
    LevelGround onLevel(frame.position().y), unraised(frame.position().y, UnderTheLevel);
    const std::function<bool(Vec3)> level = std::ref(onLevel), open = std::ref(unraised);
    const auto started = std::chrono::steady_clock::now();
    // Every place in reach of something, best first.
    std::vector<Stand> stands;
    Refused refused;
    spare = kPlaceSpare;
    for (float x = -depth + kFenceMargin; x <= depth - kFenceMargin; x += kGrid)
        for (float z = -depth + kFenceMargin; z <= depth - 10; z += kGrid) {
            const Vec3 axis = frame.TransformPoint({x, 0, z});
            const auto tooNear = [&](const Bounds& box) { return PlanDistance(box, axis) < kClearOfBody; };
            if (std::ranges::any_of(obstacles, tooNear)) {
                ++refused.room;
                continue;
            }
            Stand stand{axis};
            for (const Lift& lift : lifts)
                if (reaches(axis, lift, stand.most)) {
                    ++stand.reached;
                    stand.setFromHere.push_back(lift.goalBox);
                }
            if (stand.reached == 0) {
                ++refused.reach;
                continue;
            }
            refused.offLevel += onLevel(axis) ? 0 : 1;
            for (const Lift& lift : later.lifts) {
                float unused = 0;
                stand.laterReached += reachesOver(axis, lift, unused, later.clearHeight, kLaterMargin) ? 1 : 0;
            }
            stands.push_back(std::move(stand));
        }
    spare = 0;
    std::ranges::sort(stands, {}, &Stand::Rank);
    std::unordered_map<std::int64_t, int> standAt;
    const float first = -depth + kFenceMargin;
    const auto cellOf = [&](Vec3 axis) {
        const Vec3 local = frame.InverseTransformPoint(axis);
        return (std::int64_t(std::lround((local.x - first) / kGrid)) << 32) ^
               (std::lround((local.z - first) / kGrid) & 0xffffffff);
    };
    for (std::size_t i = 0; i < stands.size(); ++i) standAt[cellOf(stands[i].axis)] = int(i);
    const auto placeOf = [&](Vec3 axis) {
        const auto found = standAt.find(cellOf(axis));
        return found == standAt.end() ? -1 : found->second;
    };
    // Its way in stays clear of what is still to be built, as it leaves by it; or, when no place as good has such a
    // way, it misses what is set from the place, or it would wall itself in. Of places as good, the one with the
    // shortest way wins, which is the quickest and the surest to drive, and the shortest reach, over which a load
    // swings the least; so ways are sought only to the best places, and only so much further than the first found.
    constexpr float kReachCosts = 15; // Metres of way that a metre less reach is worth.
    const DrivingRoom clearOfAll = SiteRoom(site, obstacles, level, open),
                      clearOfSolid = SiteRoom(site, solid, level, open);
    std::optional<std::size_t> best;
    std::optional<Way> chosen;
    const auto choose = [&](const std::vector<WayStart>& from) {
        for (std::size_t group = 0; group < stands.size() && !best;) {
            std::size_t end = group;
            while (end < stands.size() && stands[end].SameRank(stands[group])) ++end;
            const auto inGroup = [&](Vec3 axis) {
                const int at = placeOf(axis);
                return at >= int(group) && at < int(end) ? at - int(group) : -1;
            };
            const float spread = kReachCosts * (stands[end - 1].most - stands[group].most);
            const auto worth = [&](std::size_t i, const Way& way) { return way.cost + kReachCosts * stands[i].most; };
            const auto take = [&](std::size_t i, const std::optional<Way>& way, const std::vector<Bounds>& shunned) {
                if (!way || (chosen && worth(i, *way) >= worth(*best, *chosen))) return;
                if (!shunned.empty() && !SiteRoom(site, shunned, {}).Clear(way->legs, shape)) return;
                best = i;
                chosen = way;
            };
            const std::vector<std::optional<Way>> ways =
                FindWays(from, shape, clearOfAll, end - group, inGroup, spread);
            for (std::size_t i = group; i < end; ++i) take(i, ways[i - group], {});
            if (!best) {
                const std::vector<std::optional<Way>> walled =
                    FindWays(from, shape, clearOfSolid, end - group, inGroup, spread);
                for (std::size_t i = group; i < end; ++i) take(i, walled[i - group], stands[i].setFromHere);
            }
            group = end;
        }
    };
    // From where it stands as it faces; lined up with the site's sides first where that finds no way.
    std::vector<Start> lined = starts;
    choose(WayStarts(lined, arm.wayIn));
    if (!best) {
        lined = LinedUp(starts, shape, clearOfAll, gate.facing);
        choose(WayStarts(lined, arm.wayIn));
    }
    Log::Debug("operator: the crane's place was chosen of {} in {:.1f} ms", stands.size(),
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (!best)
        throw CommandError("the crane has no place on the site from which it reaches its loads, and a way there: " +
                           refused.Why(stands.size()));
    const Stand& stand = stands[*best];
    const Vec3 local = frame.InverseTransformPoint(stand.axis);
    Log::Debug("operator: the crane stands at {:.1f}, {:.1f} on the site, {} legs and {:.0f} m away, and reaches {} of "
               "{} lifts, and {} of {} later",
               local.x, local.z, chosen->legs.size(), chosen->cost, stand.reached, lifts.size(), stand.laterReached,
               later.lifts.size());
    if (!onSite) {
        // From the road in front of the gate along one lane to the gate, which it need not turn into sharply.
        if (driver::PlanDistance(crane, gate.at) > depth + 10) DriveCarrierToSite(op, crane, site, gate.at);
        else DriveCarrierThrough(op, crane, {gate.at});
        // Turned in off the road, a long carrier runs wide of the gate's middle and may stop beside it with its tail
        // out among the posts, where it has no room to straighten up: it drives on in until all of it is inside.
        constexpr float kWellOff = 1.2f, kWellTurned = 12, kOnIn = 6; // Metres, degrees and metres.
        if (driver::PlanDistance(crane, gate.at) > kWellOff || Angle(Flat(crane.transform().forward()), gate.facing) > kWellTurned)
            DriveCarrierThrough(op, crane, {frame.TransformPoint({0, 0, depth - 4 - kOnIn})});
    }
    // Whether the rope reaches any of the lifts, where they lie now, from the axis: the place's square was judged from
    // its middle, and a load that has been moved while the carrier drove lies elsewhere.
    const auto reachesFrom = [&](Vec3 axis) {
        return std::ranges::any_of(lifts, [&](const Lift& lift) {
            float most = 0;
            return reaches(axis, lift, most);
        });
    };
    // Again to that place, or to one beside it that is as good: its moves seldom bring it back to the very same. Only
    // where it reaches from there, or it would stop short and stand there in vain.
    constexpr float kBeside = 2.5f; // Metres.
    const auto toStand = [&](Vec3 axis) {
        const int other = placeOf(axis);
        return other >= 0 && stands[std::size_t(other)].SameRank(stand) && FlatDistance(axis, stand.axis) < kBeside &&
                       reachesFrom(axis)
                   ? 0
                   : -1;
    };
    const auto reachesFromHere = [&] { return reachesFrom(arm.SlewingAxis()); };
    // Where it comes to stand out of reach of them all, as when its load has been moved while it drove, it does not
    // set up there: it answers none, stowed, and is brought again from there.
    if (!DriveToPlace({op, crane, arm, shape, gate, {&clearOfAll, &clearOfSolid}, toStand, reachesFromHere},
                      FromItsStart(*chosen, lined), lined[chosen->start].keep)) {
        Log::Debug("operator: the crane has come to no place from which it reaches its loads");
        return {};
    }
    arm.Work(true);
    // What it came for, though it stands a little off the place that it aimed at; and should it stand so far off that
    // it reaches none of it with the whole margin, what it reaches with half, rather than stand there and lift nothing.
    std::vector<Lift> reached;
    for (const float margin : {kReachMargin, kReachMargin / 2}) {
        for (const Lift& lift : lifts) {
            float most = 0;
            if (reachesOver(arm.SlewingAxis(), lift, most, lift.Clearance(clearHeight), margin))
                reached.push_back(lift);
        }
        if (!reached.empty()) break;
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
            const float reach = FlatDistance(arm.SlewingAxis(), point);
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

std::optional<Lift> WayStation(const Crane& crane, const CraneHands& arm, const OnMapArea& site,
                               const std::vector<Lift>& lifts, const std::vector<Bounds>& standing, float clearHeight) {
    const Transform& frame = site.transform();
    const float ground = frame.position().y;
    const std::vector<Bounds> obstacles = AroundTheLifts(site, crane, lifts, standing).obstacles;
    // With the margin of a later lift: the carrier stops a little off the place that it aims at, and from there it must
    // still reach both ends of each leg.
    const auto reaches = [&](Vec3 axis, Vec3 point, float eyeUp) {
        const float reach = FlatDistance(axis, point);
        return reach >= arm.LeastReach() + kLaterMargin && reach <= arm.MostReach() - kLaterMargin &&
               arm.HeadHeightAt(reach) >= std::max(clearHeight + eyeUp, point.y) + kOverTheEye;
    };
    // The places where its outriggers have room, on the level ground.
    const float depth = site.fieldBounds;
    std::vector<Vec3> places;
    for (float x = -depth + kFenceMargin; x <= depth - kFenceMargin; x += kGrid)
        for (float z = -depth + kFenceMargin; z <= depth - 10; z += kGrid) {
            const Vec3 axis = frame.TransformPoint({x, 0, z});
            if (OnLevelGround(axis, ground) && std::ranges::none_of(obstacles, [&](const Bounds& box) {
                    return PlanDistance(box, axis) < kClearOfBody;
                }))
                places.push_back(axis);
        }
    const auto eyeUp = [](const Lift& lift) { return EyeAtGoal(lift).y - lift.goal.position.y; };
    const auto direct = [&](const Lift& lift) {
        return std::ranges::any_of(places, [&](Vec3 axis) {
            return reaches(axis, EyeOf(*lift.load), eyeUp(lift)) && reaches(axis, EyeAtGoal(lift), eyeUp(lift));
        });
    };
    if (lifts.empty() || std::ranges::any_of(lifts, direct)) return std::nullopt;
    for (const Lift& lift : lifts) {
        const DragableObject& load = *lift.load;
        const Bounds box = WorldBounds(load.object());
        const float radius = std::hypot(box.extents.x, box.extents.z), up = eyeUp(lift);
        const Vec3 eye = EyeOf(load), goal = EyeAtGoal(lift);
        // Set down at the station, the load stands as high over the ground as it rests now over what it lies on.
        const Vec3 off = eye - load.transform().position();
        const float over = load.transform().position().y - box.min().y, eyeThere = ground + over + off.y;
        // The station on the open ground, its box and the stands' sweep kept apart; of those that a stand reaching
        // the load reaches too, the one from which the most stands reach the goal as well, and of those the roomiest.
        std::optional<Vec3> best;
        int most = 0;
        float widest = 0;
        const float edge = depth - kFenceMargin / 2;
        for (float x = -edge; x <= edge; x += kGrid)
            for (float z = -edge; z <= edge; z += kGrid) {
                const Vec3 at = frame.TransformPoint({x, 0, z}).WithY(ground);
                float room = kInfinity;
                for (const Bounds& other : obstacles) room = std::min(room, PlanDistance(other, at));
                if (room < radius + kGrid || !OnLevelGround(at, ground)) continue;
                const auto stand = [&](Vec3 axis, Vec3 end) {
                    return FlatDistance(axis, at) >= kClearOfBody + radius && reaches(axis, at.WithY(eyeThere), up) &&
                           reaches(axis, end, up);
                };
                if (std::ranges::none_of(places, [&](Vec3 axis) { return stand(axis, eye); })) continue;
                const int onward = int(std::ranges::count_if(places, [&](Vec3 axis) { return stand(axis, goal); }));
                if (onward > most || (onward == most && onward > 0 && room > widest)) {
                    best = at;
                    most = onward;
                    widest = room;
                }
            }
        if (!best) continue;
        const Vec3 local = frame.InverseTransformPoint(*best);
        Log::Debug("operator: no stand reaches both {} and its place: it is set down on its way, at {:.1f}, {:.1f} "
                   "on the site, from where {} stands reach its place",
                   load.object().name, local.x, local.z, most);
        // The load's middle goes where its eye comes over the station.
        const Vec3 to{best->x - off.x, ground + over, best->z - off.z};
        const Ref<DragableObject> held = lift.load;
        return Lift{lift.load,
                    {to, load.transform().rotation()},
                    Bounds{box.center + (to - load.transform().position()), box.extents},
                    [held, to] {
                        constexpr float kNear = 1, kResting = 0.15f; // Metres in the plan, and over its resting height.
                        return held && FlatDistance(held->transform().position(), to) < kNear &&
                               held->transform().position().y < to.y + kResting;
                    }};
    }
    return std::nullopt;
}

bool DriveCraneOffTheSite(Operator& op, Crane& crane, CraneHands& arm, const OnMapArea& site) {
    constexpr float kOutOfTheGate = 1; ///< Metres beyond the fence of the carrier's front, which leaves it facing out.
    arm.Work(false);
    std::vector<Bounds> around = StandingOn(site, crane);
    std::ranges::copy(LyingAbout(site, crane, [](const DragableObject&) { return false; }), std::back_inserter(around));
    LevelGround onLevel(site.transform().position().y);
    const DrivingRoom room = SiteRoom(site, std::move(around), std::ref(onLevel));
    // The point that it brings out is its front: out in the gate, the carrier faces the road.
    CarrierShape shape = ShapeOf(crane, 0);
    shape.axisBehind = -shape.ahead;
    const auto out = [&](Vec3 front) {
        const Vec3 local = site.transform().InverseTransformPoint(front);
        return std::abs(local.x) < kGateHalfWidth && local.z > site.fieldBounds + kOutOfTheGate ? 0 : -1;
    };
    const auto frontOut = [&] { return out(crane.transform().TransformPoint({0, 0, shape.ahead})) == 0; };
    if (frontOut()) return true;
    // Its square with the site, to line up with.
    const Placing gate{{}, Flat(-site.transform().forward())};
    std::vector<Start> starts = StartsOf(crane, arm.wayIn, {}, true, shape, room.around);
    std::optional<Way> way = FindWays(WayStarts(starts, arm.wayIn), shape, room, 1, out).front();
    if (!way) {
        starts = LinedUp(std::move(starts), shape, room, gate.facing);
        way = FindWays(WayStarts(starts, arm.wayIn), shape, room, 1, out).front();
    }
    if (!way) return false;
    op.Doing("driving the " + crane.object().name + " off the site");
    DriveAllTheWay({op, crane, arm, shape, gate, {&room, &room}, out, frontOut}, FromItsStart(*way, starts),
                   starts[way->start].keep);
    return true;
}

void SetAside(Operator& op, CraneHands& arm, const DragableObject& piece, Vec3 place, float clearHeight) {
    op.Doing("setting aside " + piece.object().name);
    arm.RaiseUntil([&] { return WorldBounds(piece.object()).min().y > clearHeight; });
    arm.Settle();
    arm.MoveOver(place, 0.5f);
    arm.LowerUntil([] { return false; });
    arm.Settle();
    arm.Release();
    arm.HookTo(clearHeight + kEmptyHookClearance);
}

Carried Carry(Operator& op, CraneHands& arm, const Lift& lift, float clearHeight, const Caught& caught,
              const std::function<bool()>& stepOver) {
    // The game may take the load away on the way, as an expired contract takes its supplies: held by a `Ref`, that
    // stops the play with an error rather than reading what is gone.
    const Ref<DragableObject> held = lift.load;
    const auto load = [&]() -> DragableObject& {
        if (!held) throw CommandError("the load on the hook is gone");
        return *held;
    };
    op.Doing("hooking " + load().object().name);
    // An empty hook passes high over everything, or it catches what lies in its way.
    if (arm.HeldLoad() && arm.HeldLoad() != &load()) arm.Release();
    arm.HookTo(clearHeight + kEmptyHookClearance);
    // Its boom high and long, so that a wide load hangs clear of it.
    arm.TelescopeTo(0.95f);
    arm.MoveOver(EyeOf(load()));
    arm.HookTo(EyeOf(load()).y + 2);
    arm.Settle();
    if (!arm.Take(load())) {
        // It caught a piece that lies on it or in its way: one that is due too goes to its own place, another aside,
        // as a player clears the way.
        if (const DragableObject* other = arm.HeldLoad(); other && caught.lift && caught.aside) {
            if (const std::optional<Lift> instead = caught.lift(*other)) {
                Log::Debug("operator: the hook caught {} in place of {}, and sets that first", other->object().name,
                           load().object().name);
                Carry(op, arm, *instead, clearHeight, caught, stepOver);
                return Carried::Other;
            }
            Log::Debug("operator: the hook caught {} in place of {}, which it sets aside", other->object().name,
                       load().object().name);
            SetAside(op, arm, *other, caught.aside(*other), clearHeight);
            return Carried::Other;
        }
        arm.Release();
        arm.HookTo(clearHeight + kEmptyHookClearance);
        return Carried::Missed;
    }
    // Off where it lies gently, then up until its lowest point clears everything, and over its goal.
    op.Doing("lifting " + load().object().name);
    arm.LiftOff(load(), kLiftOff);
    const float clear = lift.Clearance(clearHeight);
    if (!arm.RaiseUntil([&] { return WorldBounds(load().object()).min().y > clear; }))
        Log::Debug("operator: {} comes up only to {:.1f} m of the {:.1f} m that it must clear", load().object().name,
                   WorldBounds(load().object()).min().y, clear);
    arm.Settle();
    const Vec3 over = EyeAtGoal(lift);
    const auto eye = [&] { return EyeOf(load()); };
    arm.MoveOver(over, 0.2f);
    arm.MoveUntilOver(eye, over, 0.2f);
    // Down onto it, the load's eye kept over its place, until the target shows that it takes the load.
    op.Doing("setting down " + load().object().name);
    const auto low = [&](float margin) {
        return [&, margin] { return lift.ready() || load().transform().position().y < lift.goal.position.y + margin; };
    };
    arm.LowerUntil(low(1));
    arm.Settle();
    for (int pass = 0; pass < 3 && !lift.ready(); ++pass) {
        arm.MoveUntilOver(eye, over, 0.15f);
        arm.LowerUntil(low(0.1f));
        arm.Settle();
    }
    const bool ready = lift.ready();
    TellWhereItHangs(arm, lift, ready);
    if (ready) arm.Release();
    // After the step's last element the game sends the crane back to driving, and the hook's controls are gone.
    if (!ready || !stepOver || !stepOver()) arm.HookTo(clearHeight + kEmptyHookClearance);
    return ready ? Carried::Set : Carried::NotReady;
}

} // namespace bw::driver
