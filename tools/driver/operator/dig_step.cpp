#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/haul.h"
#include "driver/operator/hole.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_type.h"

namespace bw::driver {
namespace {

constexpr float kStandBack = 1.3f;      ///< Metres from the hole's near edge to the compact machine's middle.
constexpr float kCloseEnough = 1.5f;    ///< Metres from where it should stand, from which the machine digs on.
constexpr float kEdge = 0.25f;          ///< Metres inside the hole's edge that the teeth aim at.
constexpr float kFloorMargin = 0.1f;    ///< Metres above the hole's floor below which the operator counts no soil.
constexpr float kBelowFloor = 0.1f;     ///< Metres below the hole's floor that the teeth go to: the bucket bites above them.
constexpr float kReachHeight = 0.5f;    ///< Metres of the teeth over the surface as the arm reaches out.
constexpr int kMostLoads = 40;          ///< Before it gives up on a pit.
constexpr int kMostPasses = 3;          ///< Over what is left, from behind, after the first from each side.
constexpr float kNearlyEmpty = 0.15f;   ///< Of a full bucket.
constexpr float kCrumbs = 0.1f;         ///< Units left in a bucket that the site does not count as emptied.
constexpr int kMostEmptyings = 3;
constexpr float kTipReach = 3.2f;       ///< Metres from the slewing ring at which the compact machine tips a load.
constexpr float kBiteBeyondTeeth = 0.2f; ///< Metres by which the bucket's bite lies beyond where its teeth go in.
constexpr float kWellDug = 5.0f;        ///< Metres from the slewing ring to which the compact machine digs deep.

/// Where the loads go, in degrees to the right: the first, how much further round each next one, and the last; and
/// the farthest that the teeth may reach out as the bucket tips, in metres for the compact machine. Held far out, a
/// bucket tips short of upside down and keeps some of its load, which then falls back into the hole.
struct HeapArc {
    float first, step, last, reach;
};
constexpr HeapArc kBehind{95, 11, 150, kTipReach}; ///< Clear of the hole's corner.
/// Clear of the machine's tail as it turns to go round the hole, and far enough out that the heaps do not pile against
/// its tracks, where they would wedge it as it backs off.
constexpr HeapArc kBeside{80, 9, 125, 3.6f};

/// A bite as the machine aims it: swing in degrees to the right, and reach in metres from the slewing ring.
struct Bite {
    float swing = 0, reach = 0;
    float soil = 0; ///< Metres of soil above the hole's floor that it would take, summed over the vertices near it.
    Vec3 aim;       ///< Where the teeth go in.
};

/// Where the most soil is left within the bucket's width, as a player sees it from the cab. None when nothing is left
/// within reach.
///
/// It aims inside the hole's edge, since the bucket bites a little beyond where the teeth go in, and passes over the
/// places where a bite came up nearly empty.
///
/// Soil beyond where the arm digs deep is left for the other side: there the teeth come up short of the floor, and such
/// bites take little. The bucket's width, and so the places passed over, grow with the machine.
std::optional<Bite> BestBite(const BuildingGround& pit, const VertexSet& marked, const Excavator& machine,
                             const Transform& site, const Hole& hole, const std::vector<Vec3>& spent, float size) {
    constexpr float kLeft = 0.05f;                                              // Metres.
    const float bucketHalfWidth = 0.75f * size, spentRadius = 0.9f * size;     // Metres.
    const float farthest = kWellDug * size;
    const float floorHeight = pit.transform().position().y - hole.depth + kFloorMargin;
    const Vec3 ring = machine.body->position(), ahead = machine.transform().forward();
    const Vec3 right{ahead.z, 0, -ahead.x};
    const float sideOffset = Dot(machine.scoop->endOfScoop->position() - ring, machine.body->right());
    std::optional<Bite> best;
    for (const VertexIndex vertex : marked) {
        const Vec3 world = pit.WorldVertex(vertex), local = site.InverseTransformPoint(world);
        if (std::abs(local.x) > hole.half.x - kEdge || std::abs(local.z) > hole.half.y - kEdge) continue;
        const auto isSpent = [&](Vec3 place) { return FlatDistance(place, world) < spentRadius; };
        if (std::ranges::any_of(spent, isSpent)) continue;
        const Vec3 at = world - ring;
        const float reach = std::hypot(at.x, at.z);
        if (reach > farthest) continue;
        // The boom stands to one side of the slewing ring, so the bucket swings on a line beside the one to the aim.
        const float aside = std::asin(Clamp(sideOffset / std::max(reach, 1.0f), -1.0f, 1.0f)) * kRadToDeg;
        Bite bite{Atan2Deg(Dot(at, right), Dot(at, ahead)) - aside, reach, 0, world};
        for (const VertexIndex other : marked) {
            const Vec3 near = pit.WorldVertex(other);
            if (std::hypot(near.x - ring.x - at.x, near.z - ring.z - at.z) <= bucketHalfWidth)
                bite.soil += std::max(0.0f, near.y - floorHeight);
        }
        if (bite.soil > kLeft && (!best || bite.soil > best->soil)) best = bite;
    }
    return best;
}

/// Bites wherever soil is left, heaping each load to the right, beyond the hole, or loading it onto the truck when the
/// step has one, until no bite from where the machine stands takes any; and empties the bucket of its last crumbs, for
/// the site counts the dig as done only then.
void DigFromHere(Operator& op, ExcavatorHands& arm, Excavator& machine, BuildingGround& pit, const VertexSet& marked,
                 const Transform& frame, const Hole& hole, HeapArc arc, float size, DumpTruck* truck,
                 const std::function<bool()>& done) {
    op.Doing("digging");
    const Vec3 stand = frame.InverseTransformPoint(machine.transform().position());
    Log::Debug("operator: digging from {:.1f}, {:.1f} m in the hole's frame", stand.x, stand.z);
    arm.Work(true);
    std::vector<Vec3> spent;
    float pullIn = 0;
    float heap = arc.first;
    const auto tip = [&] {
        if (truck) return LoadIntoTruck(op, arm, machine, *truck);
        if (arm.Reach() > arc.reach * size) arm.ReachTo(arc.reach * size);
        arm.DumpOneLoad(heap);
        // Turn by turn a little further round, so that the heaps spread rather than tower.
        heap = heap >= arc.last ? arc.first : heap + arc.step;
    };
    for (int load = 0; load < kMostLoads && !done(); ++load) {
        const std::optional<Bite> bite = BestBite(pit, marked, machine, frame, hole, spent, size);
        if (!bite) break;
        const float before = pit.GetPercent();
        arm.SwingTo(bite->swing);
        // As a player learns by looking: the teeth land short of where they were reached out to, by about as much as
        // they did last time, from the same height.
        arm.HoverAt(kReachHeight);
        arm.ReachTo(bite->reach - kBiteBeyondTeeth + pullIn);
        const float reachedOut = arm.Reach();
        arm.DigOneLoad(hole.depth + kBelowFloor);
        pullIn = std::max(0.0f, reachedOut - arm.bitAt);
        Log::Debug("operator: a bite at {:.0f} degrees and {:.1f} m takes {:.0f} units; {:.0f}% dug", bite->swing,
                   bite->reach, machine.scoop->curQuantity(), 100 * pit.GetPercent());
        if (machine.scoop->curQuantity() < kNearlyEmpty * machine.scoop->capacity || pit.GetPercent() < before + 0.005f)
            spent.push_back(bite->aim);
        tip();
        Log::Debug("operator: tipped, {:.0f} units left", machine.scoop->curQuantity());
    }
    for (int tries = 0; tries < kMostEmptyings && machine.scoop->curQuantity() >= kCrumbs && !done(); ++tries) tip();
    arm.Stow();
}

/// Drives from the hole's front to behind it, round the side away from the heaps or the truck, and faces the hole
/// again.
void GoRoundBehind(Operator& op, ExcavatorHands& arm, Excavator& machine, const Transform& frame, const Hole& hole,
                   float standOff, float size, bool truckOnTheLeft) {
    constexpr float kBesideHole = 2.5f; // Metres from the hole's side to the machine's middle, for the compact one.
    constexpr float kBackOff = 2;       // Metres, for the compact one.
    op.Doing("moving behind the hole");
    arm.Work(false);
    // Its tracks stand at the hole's crumbling edge: it backs off before it turns, on the key that runs the tracks
    // backwards.
    const Vec3 edge = machine.transform().position();
    op.hands.Key("S", true);
    op.WaitUntil([&] { return PlanDistance(machine, edge) >= kBackOff * size; }, 10);
    op.hands.Key("S", false);
    // Facing the hole from its front, the heaps lie to the machine's right, along the frame's -x, and a truck to its
    // left.
    // It goes round as far out as it backed off, then drives straight in to its stand: a bucket as wide as the heavy
    // machine's cuts the hole's rim back beyond its outline, and tracks that cross a corner of it slide in.
    const float side = (hole.half.x + kBesideHole * size) * (truckOnTheLeft ? -1 : 1);
    const float round = standOff + kBackOff * size;
    DriveThrough(op, machine,
                 {frame.TransformPoint({side, 0, round}), frame.TransformPoint({side, 0, -round}),
                  frame.TransformPoint({0, 0, -round}), frame.TransformPoint({0, 0, -standOff})},
                 0.8f);
    TurnToFace(op, machine, frame.position());
}

/// Metres from a machine of that size, standing in front of the hole, to the hole's far side.
float FarSideFromTheFront(const Hole& hole, float size) { return 2 * hole.half.y + kStandBack * size; }

/// The compact machine digs a hole from its front, and goes round to finish it from behind when its far side lies
/// beyond where the arm digs deep: but not a hole longer than that, nor one that it loads onto a truck whose way to
/// the machine behind the hole would run along the open hole's edge.
bool CompactMachineDigs(const Hole& hole, bool loadsATruck) {
    if (2 * std::max(hole.half.x, hole.half.y) > kWellDug) return false;
    return !loadsATruck || FarSideFromTheFront(hole, 1) <= kWellDug;
}

/// The machine for a hole: one that the compact machine does not dig is dug with a heavier one where the company has
/// one, as a player picks the longer arm and the bigger bucket for a big pit.
Vehicle& ExcavatorFor(const Building& building, const Hole& hole, bool loadsATruck) {
    using Level = Operator::VehicleLevel;
    const Level asked = Operator::LevelFor(building, "Excavator");
    if (asked >= Level::MEDIUM || CompactMachineDigs(hole, loadsATruck))
        return Operator::VehicleOfCategory("Excavator", asked);
    const auto heavy = [](const Ref<Vehicle>& vehicle) {
        return vehicle && vehicle->isAvailable && vehicle->vehicleObject->vehicleType->categoryName == "Excavator" &&
               vehicle->vehicleObject->vehicleLevel >= Level::MEDIUM;
    };
    const bool hasHeavy = std::ranges::any_of(Session().ownedVehicles, heavy);
    return Operator::VehicleOfCategory("Excavator", hasHeavy ? Level::MEDIUM : asked);
}

void PlayDig(Operator& op, Building& building) {
    const Ref<BuildingGround> pit = building.CurrentWork().As<BuildingGround>();
    if (!pit) throw CommandError("the step has no pit");
    DigHole(op, building, *pit, pit->diggableVerts, TrackedSite().transform());
}

} // namespace

void DigHole(Operator& op, Building& building, BuildingGround& pitGround, const VertexSet& marked,
             const Transform& frame) {
    const Ref<BuildingGround> pit = &pitGround;
    const auto done = StepOver(building);

    const Hole hole = HoleOf(*pit, marked, frame);
    DumpTruck* const truck = TruckToLoad(building);
    Vehicle& vehicle = ExcavatorFor(building, hole, truck != nullptr);
    Excavator* machine = dynamic_cast<Excavator*>(&vehicle);
    if (!machine || !machine->scoop) throw CommandError("the excavator has no bucket");
    op.SwitchTo(vehicle);
    Log::Debug("operator: a hole of {:.1f} by {:.1f} m, dug with the {}", 2 * hole.half.x, 2 * hole.half.y,
               vehicle.object().name);

    OnMapArea& site = TrackedSite();
    const float size = SizeOf(*machine);
    const float standOff = hole.half.y + kStandBack * size;
    ExcavatorHands arm(op, *machine, pit->transform().position().y);
    arm.stepOver = [&] { return done() || building.nextTaskTriggered; };
    if (machine->isWorking) arm.Work(false);
    // The hole's frame may be a building of several on the site: the machine stands in front of that one's hole. One
    // that stands there already, as after a restart in the middle of the dig, digs on from where it is.
    const Vec3 stand = frame.TransformPoint({0, 0, standOff});
    if (PlanDistance(vehicle, stand) > kCloseEnough) {
        // The lane between the base's rows leaves no room for an arm that reaches out as the machine turns there.
        if (LeavesByTheLane(vehicle)) arm.FoldForDriving();
        DriveOntoSite(op, vehicle, site, site.transform().InverseTransformPoint(stand));
    }
    TurnToFace(op, vehicle, frame.position());

    // A hole longer than the arm digs deep is finished from behind, where the far half lies close. The machine then
    // heaps beside it rather than behind, where its tail would swing into a heap as it turns to go round.
    const bool farHalf = FarSideFromTheFront(hole, size) > kWellDug * size;
    const auto over = [&] { return done() || building.nextTaskTriggered; };
    for (int place = 0; place < 2 && !over(); ++place) {
        if (place > 0) GoRoundBehind(op, arm, *machine, frame, hole, standOff, size, truck);
        DigFromHere(op, arm, *machine, *pit, marked, frame, hole, farHalf ? kBeside : kBehind, size, truck, done);
    }
    // Not yet paid, it looks at what it has dug, and digs on from behind for as long as a pass over what is left still
    // takes soil: the places where a bite came up empty, as one does whose teeth came to rest on the soil, are tried
    // again.
    constexpr float kPassTook = 0.01f; ///< Of the pit: less, and another pass would take no more.
    for (int pass = 0; pass < kMostPasses && !op.WaitUntil(over, 3); ++pass) {
        const float before = pit->GetPercent();
        DigFromHere(op, arm, *machine, *pit, marked, frame, hole, farHalf ? kBeside : kBehind, size, truck, done);
        if (pit->GetPercent() < before + kPassTook) break;
    }
    op.Doing("waiting for the dig to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError(fmt::format("the pit is only {:.0f}% dug", 100 * pit->GetPercent()));
}

StepPlayer DigPlayer() { return PlayDig; }

} // namespace bw::driver
