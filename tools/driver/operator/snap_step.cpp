// Kits and wooden walls: each loose element is lifted into a ghost of its own shape, a kit stage by stage.
#include "driver/operator/clear_lot.h"
#include "driver/operator/crane_hands.h"
#include "driver/operator/crane_lifting.h"
#include "driver/operator/delivery.h"
#include "driver/operator/operator.h"
#include "driver/operator/tower_crane_delivery.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/construction/tasks/snappable_target_shapes.h"
#include "game/machines/crane/crane.h"
#include "game/machines/crane/static_crane.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/snappable_object.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace bw::driver {
namespace {

constexpr float kHeadroom = 1.2f; ///< Metres over whatever is solid on its way that a load's lowest point clears.
constexpr int kMostTries = 4;     ///< Of one element, before the operator gives up on the step.
/// Of the crane's ways to a place that end where it reaches none of the elements, one after another.
constexpr int kMostInVain = 3;
constexpr float kOtherPlace = 3;  ///< Metres that the crane moves before it tries a load again that it missed.
constexpr int kMostTrips = 6;     ///< Of the flatbed to the yard, for the pieces of a kit that wait there.
/// Metres from where the flatbed is unloaded to a piece's place: well inside the crane's reach, as it lifts the piece
/// over the truck, so that it has a stand between the two.
constexpr float kBedToPlace = 10;

} // namespace

namespace {

/// The lifts of the kit's stages that `wanted` picks by their number; of all the elements, for wooden walls.
std::vector<Lift> LiftsOfStages(SnappableTarget& step, const std::function<bool(int stage)>& wanted) {
    const auto* kit = dynamic_cast<BuildingWithTemplates*>(&step);
    std::vector<Lift> lifts;
    RefList<Object> taken;
    for (const Ref<SnappableObject>& element : step.snappableObjects) {
        if (!element || !element->object().activeInHierarchy()) continue;
        if (kit && !wanted(element->queue)) continue;
        const MeshPtr shape = ReferenceShape(*element);
        if (!shape) continue;
        for (const Ref<Object>& target : step.targets) {
            if (!target || step.IsFilled(target) || Contains(taken, target) || !HasShape(*target, *shape)) continue;
            if (kit && HasIndex(kit->stages, element->queue) &&
                !Contains(kit->stages[std::size_t(element->queue)].objects, target))
                continue;
            taken.push_back(target);
            SnappableObject* lifted = element.get();
            lifts.push_back({lifted, {target->transform().position(), target->transform().rotation()},
                             WorldBounds(*target), [lifted] { return lifted->canSnapp; }});
            break;
        }
    }
    return lifts;
}

int CurrentStage(const SnappableTarget& step) {
    const auto* kit = dynamic_cast<const BuildingWithTemplates*>(&step);
    return kit ? kit->currentQueue : 0;
}

} // namespace

std::vector<Lift> DueLifts(SnappableTarget& step) {
    const int current = CurrentStage(step);
    return LiftsOfStages(step, [current](int stage) { return stage == current; });
}

std::vector<Lift> LaterLifts(SnappableTarget& step) {
    if (!dynamic_cast<BuildingWithTemplates*>(&step)) return {};
    const int current = CurrentStage(step);
    return LiftsOfStages(step, [current](int stage) { return stage > current; });
}

namespace {

bool OnHook(const Crane& crane, const DragableObject& load) {
    return crane.connector && crane.connector->curDragableProduct.get() == &load;
}

/// What a load must clear on its way: what stands or lies about, and the slab. A free ghost is not solid; and a load
/// lifted higher than it must be swings into the boom above it.
float HighestSolid(const std::vector<Bounds>& standing, const std::vector<Lift>& due) {
    float top = -kInfinity;
    for (const Bounds& box : standing) top = std::max(top, box.max().y);
    for (const Lift& lift : due) top = std::max(top, lift.goalBox.min().y);
    return top;
}

/// What a load must clear on its own way, from where it lies to just short of its place, where it comes down between
/// what stands round it: what stands near that way, and its place's foot.
float OwnClearance(const Lift& lift, const std::vector<Bounds>& standing) {
    constexpr float kBeside = 2.5f; // Metres either side of the way.
    constexpr float kShort = 0;     // Metres short of its place.
    const Vec3 from = lift.load->transform().position(), to = lift.goal.position;
    const Vec3 along{to.x - from.x, 0, to.z - from.z};
    const float length = Length(along);
    const Vec3 end = length > kShort ? from + along * ((length - kShort) / length) : from;
    float top = lift.goalBox.min().y;
    for (const Bounds& box : standing)
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vec3 at = Lerp(from, end, t), closest = box.ClosestPoint(at);
            if (FlatDistance(closest, at) < kBeside) {
                top = std::max(top, box.max().y);
                break;
            }
        }
    return top + kHeadroom;
}

/// The plan box of the machine's parts that come down near the ground (wheels, frame, outriggers): what a truck driving
/// past must miss, while a raised boom passes over it.
Bounds GroundFootprint(const Object& machine) {
    constexpr float kLow = 1.5f; ///< Metres above the lowest part.
    const RefList<MeshRenderer> shown = machine.GetAllInChildren<MeshRenderer>();
    float ground = kInfinity;
    for (const Ref<MeshRenderer>& part : shown)
        if (part->mesh) ground = std::min(ground, part->bounds().min().y);
    std::optional<Bounds> low;
    for (const Ref<MeshRenderer>& part : shown) {
        if (!part->mesh || part->bounds().min().y > ground + kLow) continue;
        if (!low) low = part->bounds();
        low->Encapsulate(part->bounds().min());
        low->Encapsulate(part->bounds().max());
    }
    return low.value_or(Bounds{machine.transform().position(), {}});
}

/// Whether the flatbed's way from the site's gate to a point where its load is unloaded misses the standing crane and
/// what stands on the site. It comes in along the site's -z, as `DriveOntoSite` drives it, and its cab ends up a few
/// metres beyond the point.
bool WayInMisses(const OnMapArea& site, const std::vector<Bounds>& solid, Vec3 point) {
    constexpr float kClear = 3.0f;  ///< Metres from the truck's middle line: half its width and room to steer.
    constexpr float kCabAhead = 5; ///< Metres of truck beyond the middle of its load.
    const Transform& frame = site.transform();
    const Vec3 local = frame.InverseTransformPoint(point);
    const std::array<Vec3, 4> way{Vec3{0, 0, site.fieldBounds - 2}, Vec3{local.x, 0, local.z + 6}, Vec3{local.x, 0, local.z},
                                  Vec3{local.x, 0, local.z - kCabAhead}};
    for (std::size_t leg = 0; leg + 1 < way.size(); ++leg)
        for (float t = 0; t <= 1; t += 0.1f) {
            const Vec3 at = frame.TransformPoint(Lerp(way[leg], way[leg + 1], t));
            for (const Bounds& box : solid) {
                const Vec3 closest = box.ClosestPoint(at);
                if (FlatDistance(closest, at) < kClear) return false;
            }
        }
    return true;
}

RefList<DragableObject> LoadsOf(const std::vector<Lift>& lifts) {
    RefList<DragableObject> loads;
    for (const Lift& lift : lifts) loads.emplace_back(lift.load);
    return loads;
}

/// The pieces at the yard that go on the flatbed's next trip: the first, and those whose places lie nearest its place,
/// so that the crane sets them all from about one stand.
std::vector<Lift> NextTrip(std::vector<Lift> waiting, int seats) {
    const Vec3 first = waiting.front().goal.position;
    std::ranges::stable_sort(waiting, {}, [&](const Lift& lift) { return FlatDistance(lift.goal.position, first); });
    waiting.resize(std::min(waiting.size(), std::size_t(std::max(1, seats))));
    return waiting;
}

/// Where the flatbed unloads the trip's pieces, as far as may be from what stands or lies on the site: where its way in
/// from the gate misses the standing crane, and near enough to every piece's place that one stand of the crane reaches
/// both the bed and the place. None when no place is near them all.
std::optional<Vec3> UnloadingPlace(const OnMapArea& site, const Bounds& crane, const std::vector<Bounds>& around,
                                   const std::vector<Lift>& trip) {
    constexpr float kGrid = 1;         ///< Metres between the places that it considers.
    constexpr float kFromFence = 5;    ///< Metres from the site's edge to the load's middle.
    constexpr float kFromCrane = 3.5f; ///< Metres from the crane's wheels and outriggers.
    const Transform& frame = site.transform();
    const float edge = site.fieldBounds - kFromFence;
    std::vector<Bounds> solid = around;
    solid.push_back(crane);
    std::optional<Vec3> best;
    float widest = -kInfinity;
    for (float x = -edge; x <= edge; x += kGrid)
        for (float z = -edge; z <= edge; z += kGrid) {
            const Vec3 point = frame.TransformPoint({x, 0, z});
            if (FlatDistance(crane.ClosestPoint(point), point) < kFromCrane || !WayInMisses(site, solid, point) ||
                std::ranges::any_of(
                    trip, [&](const Lift& lift) { return FlatDistance(point, lift.goal.position) > kBedToPlace; }))
                continue;
            float room = kInfinity;
            for (const Bounds& box : around) room = std::min(room, FlatDistance(box.ClosestPoint(point), point));
            if (room > widest) {
                widest = room;
                best = point;
            }
        }
    return best;
}

/// Loads, each with a place of the slewing axis from which it was tried.
using Stands = std::vector<std::pair<const DragableObject*, Vec3>>;

bool TriedFrom(const Stands& stands, const DragableObject& load, Vec3 axis) {
    return std::ranges::any_of(stands, [&](const auto& tried) {
        return tried.first == &load && Distance(tried.second, axis) < kOtherPlace;
    });
}

void PlaySnapping(Operator& op, Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    const Ref<SnappableTarget> work = building.CurrentWork().As<SnappableTarget>();
    if (!work) throw CommandError("the step has no elements to lift");
    const auto done = [&] { return !building.currentTask || building.currentTask != step || work->finished; };
    // Paid, and the change to the next step under way, which sends the crane back to driving.
    const auto ended = [&] { return done() || building.nextTaskTriggered; };
    Crane& crane = LiftingCrane(building);
    const OnMapArea& site = TrackedSite();
    // The machines of the earlier steps go home first, so that the crane has the site to itself.
    DriveMachinesOffTheLot(op, site, &crane, true);
    if (auto* tower = dynamic_cast<StaticCrane*>(&crane)) SendTowerCraneTo(op, *tower, site);
    op.SwitchTo(crane);
    CraneHands arm(op, crane);
    // The elements of a kit appear a moment after the step starts.
    op.WaitUntil([&] { return !DueLifts(*work).empty() || done(); }, 10);
    OrderedMap<const DragableObject*, int> tries;
    const auto tried = [&](const DragableObject& load) {
        if (++tries[&load] > kMostTries)
            throw CommandError("the crane cannot set " + load.object().name + " into its place");
    };
    // A piece that lies in the way goes where it is farthest from every other piece and every place.
    Caught caught;
    // The piece that the hook caught last in place of its load: that carry was one of the piece's, not the load's.
    const DragableObject* caughtInstead = nullptr;
    caught.lift = [&](const DragableObject& piece) -> std::optional<Lift> {
        caughtInstead = &piece;
        for (const Lift& lift : DueLifts(*work))
            if (lift.load == &piece) return lift;
        return std::nullopt;
    };
    caught.aside = [&](const DragableObject& piece) {
        std::vector<Bounds> around;
        for (const Ref<SnappableObject>& element : work->snappableObjects)
            if (element && element.get() != &piece && element->object().activeInHierarchy())
                around.push_back(WorldBounds(element->object()));
        for (const Ref<Object>& target : work->targets)
            if (target) around.push_back(WorldBounds(*target));
        // Nor on the track by which the crane came to this place, which it backs out along when it leaves.
        for (const Leg& leg : arm.wayIn)
            for (const Vec3 point : leg.points) around.push_back({point, {}});
        return FreePlace(arm, site, around);
    };
    // Where the hook could not take a load, or twice not set it: from there it is not tried again. And where a load
    // came down short of its place once.
    Stands missed, cameShort;
    const auto allowed = [&](const Lift& lift, Vec3 axis) { return !TriedFrom(missed, *lift.load, axis); };
    int trips = 0, inVain = 0;
    while (!done()) {
        std::vector<Lift> due = DueLifts(*work);
        if (due.empty()) {
            // A stage that is full hands over to the next; the last one finishes the step.
            if (!op.WaitUntil([&] { return done() || !DueLifts(*work).empty(); }, 10))
                throw CommandError("no element is left to lift, but the step goes on");
            continue;
        }
        // What waits at the yard comes on the flatbed once everything on the site is set, and is unloaded near the
        // places of what it brings.
        std::vector<Lift> remote;
        std::ranges::copy_if(due, std::back_inserter(remote), [](const Lift& lift) { return WaitsAtYard(*lift.load); });
        std::erase_if(due, [](const Lift& lift) { return WaitsAtYard(*lift.load); });
        if (due.empty()) {
            if (++trips > kMostTrips) throw CommandError("the pieces at the yard do not all come to the site");
            const std::vector<Lift> trip = NextTrip(remote, PiecesPerTrip(op, LoadsOf(remote)));
            std::vector<Bounds> around;
            for (const Ref<SnappableObject>& element : work->snappableObjects)
                if (element && element->object().activeInHierarchy() && !WaitsAtYard(*element))
                    around.push_back(WorldBounds(element->object()));
            for (const Ref<Object>& target : work->targets)
                if (target) around.push_back(WorldBounds(*target));
            const Bounds standsAt = GroundFootprint(crane.object());
            Vec3 unloading;
            if (const std::optional<Vec3> near = UnloadingPlace(site, standsAt, around, trip)) unloading = *near;
            else // Where no place is near them all, the flatbed unloads where the crane reaches from where it stands.
                unloading = FreePlace(arm, site, around, [&](Vec3 point) { return WayInMisses(site, {standsAt}, point); });
            FetchFromYard(op, LoadsOf(trip), site, site.transform().InverseTransformPoint(unloading));
            op.SwitchTo(crane);
            continue;
        }
        // What stands already, the pieces of later stages that lie about, and the flatbed that brought pieces from the
        // yard are in the crane's way: a piece lifted off the bed clears its headboard and its other pieces.
        std::vector<Bounds> standing;
        for (const Ref<Object>& target : work->targets)
            if (target && work->IsFilled(target)) standing.push_back(WorldBounds(*target));
        for (const Ref<Vehicle>& machine : MachinesOnTheLot(site, &crane))
            if (machine) standing.push_back(WorldBounds(machine->object()));
        for (const Ref<SnappableObject>& element : work->snappableObjects)
            if (element && element->object().activeInHierarchy() && !WaitsAtYard(*element) &&
                std::ranges::none_of(due, [&](const Lift& lift) { return lift.load == element.get(); }))
                standing.push_back(WorldBounds(element->object()));
        const float clear = HighestSolid(standing, due) + kHeadroom;
        for (Lift& lift : due) lift.ownClearance = OwnClearance(lift, standing);
        // A place that reaches the later stages too saves moving the crane between them; those are carried over what
        // is set now.
        Later later{LaterLifts(*work), clear};
        for (const Lift& lift : due) later.clearHeight = std::max(later.clearHeight, lift.goalBox.max().y + kHeadroom);
        std::erase_if(later.lifts, [](const Lift& lift) { return WaitsAtYard(*lift.load); });
        const std::vector<Lift> inReach = BringCraneTo(op, crane, arm, site, due, standing, clear, allowed, later);
        // Come to stand where it reaches none of what is due, as where a load has been moved while it drove, it
        // chooses its place again from there, with the loads where they lie now; a tower crane, which stands where it
        // is, and a crane that comes so to no place again and again would wait for ever.
        if (inReach.empty()) {
            if (crane.isStationary) throw CommandError("the crane reaches none of the elements from where it stands");
            if (++inVain >= kMostInVain)
                throw CommandError("the crane comes to no place from which it reaches the elements");
            continue;
        }
        inVain = 0;
        // A load left on the hook goes first.
        std::vector<Lift> order = inReach;
        const auto onHook = [&](const Lift& lift) { return OnHook(crane, *lift.load); };
        std::stable_partition(order.begin(), order.end(), onHook);
        for (const Lift& lift : order) {
            if (done()) break;
            tried(*lift.load);
            caughtInstead = nullptr;
            const Carried carried = Carry(op, arm, lift, clear, caught, ended);
            // A piece stacked under others is reached only once those over it have been caught and set: each such
            // carry counts against the piece that was carried, or the bottom one would have no try of its own left.
            if (carried == Carried::Other && caughtInstead) {
                --tries[lift.load];
                tried(*caughtInstead);
            }
            // Still on the hook it goes first again; come down short of its place a second time from one stand, as
            // where the rope cannot bring it in over it from there, it is set down aside, as a player does, and tried
            // from another place. A piece that was in its way is out of it now.
            if (carried == Carried::NotReady) {
                const Vec3 axis = arm.SlewingAxis();
                if (!TriedFrom(cameShort, *lift.load, axis)) {
                    cameShort.emplace_back(lift.load, axis);
                } else {
                    missed.emplace_back(lift.load, axis);
                    if (OnHook(crane, *lift.load)) SetAside(op, arm, *lift.load, caught.aside(*lift.load), clear);
                }
            }
            if (carried == Carried::NotReady || carried == Carried::Other) break;
            if (carried == Carried::Missed) missed.emplace_back(lift.load, arm.SlewingAxis());
        }
    }
    arm.Work(false);
}

} // namespace

StepPlayer SnappingPlayer() { return PlaySnapping; }

} // namespace bw::driver
