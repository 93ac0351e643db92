#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/hole.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "engine/core/log.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"

namespace bw::driver {
namespace {

constexpr float kCompactCapacity = 700; ///< Units in the compact excavator's bucket, against which others are sized.
constexpr float kStandBack = 1.9f;      ///< Metres from the hole's near edge to the compact machine's middle.
constexpr float kEdge = 0.5f;           ///< Metres inside the hole's edge that the teeth aim at.
constexpr float kFloorMargin = 0.1f;    ///< Metres above the hole's floor that the teeth go to.
constexpr int kMostLoads = 40;          ///< Before it gives up on a pit.
constexpr float kNearlyEmpty = 0.15f;   ///< Of a full bucket.
constexpr float kBiteBeyondTeeth = 0.5f; ///< Metres by which the bucket's bite lies beyond where its teeth go in.
constexpr float kWellDug = 5.5f;        ///< Metres from the slewing ring to which the compact machine digs deep.

/// Where the loads go, in degrees to the right: the first, how much further round each next one, and the last; and
/// the farthest that the teeth may reach out as the bucket tips, in metres for the compact machine.
struct HeapArc {
    float first, step, last, reach;
};
constexpr HeapArc kBehind{95, 11, 150, kInfinity}; ///< Clear of the hole's corner.
/// Clear of the machine's tail as it turns to go round the hole. Held far out, a bucket tips short of upside down and
/// keeps some of its load, which then falls back into the hole; this arc lies close enough to the machine for it.
constexpr HeapArc kBeside{80, 9, 125, 3.5f};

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
std::optional<Bite> BestBite(const BuildingGround& pit, const VertexSet& marked, const Excavator& machine,
                             const Transform& site, const Hole& hole, const std::vector<Vec3>& spent) {
    constexpr float kBucketHalfWidth = 0.75f, kLeft = 0.05f, kSpentRadius = 0.9f; // Metres.
    const float floorHeight = pit.transform().position().y - hole.depth + kFloorMargin;
    const Vec3 ring = machine.body->position(), ahead = machine.transform().forward();
    const Vec3 right{ahead.z, 0, -ahead.x};
    std::optional<Bite> best;
    for (const VertexIndex vertex : marked) {
        const Vec3 world = pit.WorldVertex(vertex), local = site.InverseTransformPoint(world);
        if (std::abs(local.x) > hole.half.x - kEdge || std::abs(local.z) > hole.half.y - kEdge) continue;
        const auto isSpent = [&](Vec3 place) { return std::hypot(place.x - world.x, place.z - world.z) < kSpentRadius; };
        if (std::ranges::any_of(spent, isSpent)) continue;
        const Vec3 at = world - ring;
        Bite bite{Atan2Deg(Dot(at, right), Dot(at, ahead)), std::hypot(at.x, at.z), 0, world};
        for (const VertexIndex other : marked) {
            const Vec3 near = pit.WorldVertex(other);
            if (std::hypot(near.x - ring.x - at.x, near.z - ring.z - at.z) <= kBucketHalfWidth)
                bite.soil += std::max(0.0f, near.y - floorHeight);
        }
        if (bite.soil > kLeft && (!best || bite.soil > best->soil)) best = bite;
    }
    return best;
}

/// Bites wherever soil is left, heaping each load to the right, beyond the hole, until no bite from where the machine
/// stands takes any.
void DigFromHere(Operator& op, ExcavatorHands& arm, Excavator& machine, BuildingGround& pit, const VertexSet& marked,
                 const Transform& frame, const Hole& hole, HeapArc arc, const std::function<bool()>& done) {
    op.Doing("digging");
    arm.Work(true);
    const float size = std::cbrt(machine.scoop->capacity / kCompactCapacity);
    std::vector<Vec3> spent;
    float heap = arc.first;
    for (int load = 0; load < kMostLoads && !done(); ++load) {
        const std::optional<Bite> bite = BestBite(pit, marked, machine, frame, hole, spent);
        if (!bite) break;
        const float before = pit.GetPercent();
        arm.SwingTo(bite->swing);
        arm.ReachTo(bite->reach - kBiteBeyondTeeth);
        arm.DigOneLoad(hole.depth - kFloorMargin);
        Log::Debug("operator: a bite at {:.0f} degrees and {:.1f} m takes {:.0f} units; {:.0f}% dug", bite->swing,
                   bite->reach, machine.scoop->curQuantity(), 100 * pit.GetPercent());
        if (machine.scoop->curQuantity() < kNearlyEmpty * machine.scoop->capacity || pit.GetPercent() < before + 0.005f)
            spent.push_back(bite->aim);
        if (arm.Reach() > arc.reach * size) arm.ReachTo(arc.reach * size);
        arm.DumpOneLoad(heap);
        Log::Debug("operator: tipped at {:.0f} degrees and {:.1f} m, {:.0f} units left", heap, arm.Reach(),
                   machine.scoop->curQuantity());
        // Turn by turn a little further round, so that the heaps spread rather than tower.
        heap = heap >= arc.last ? arc.first : heap + arc.step;
    }
    arm.Stow();
}

/// Drives from the hole's front to behind it, round the side away from the heaps, and faces the hole again.
void GoRoundBehind(Operator& op, ExcavatorHands& arm, Excavator& machine, const Transform& frame, const Hole& hole,
                   float standOff, float size) {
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
    // Facing the hole from its front, the heaps lie to the machine's right, along the frame's -x.
    const float side = hole.half.x + kBesideHole * size;
    DriveThrough(op, machine,
                 {frame.TransformPoint({side, 0, standOff}), frame.TransformPoint({side, 0, -standOff}),
                  frame.TransformPoint({0, 0, -standOff})},
                 0.8f);
    TurnToFace(op, machine, frame.position());
}

void PlayDig(Operator& op, Building& building) {
    const Ref<BuildingGround> pit = building.CurrentWork().As<BuildingGround>();
    if (!pit) throw CommandError("the step has no pit");
    DigHole(op, building, *pit, pit->diggableVerts, TrackedSite().transform());
}

} // namespace

void DigHole(Operator& op, Building& building, BuildingGround& pitGround, const VertexSet& marked,
             const Transform& frame) {
    const Ref<MonoTask> step = building.currentTask;
    const Ref<BuildingGround> pit = &pitGround;
    const auto done = [&] { return !building.currentTask || building.currentTask != step; };

    Vehicle& vehicle = Operator::VehicleOfCategory("Excavator", Operator::LevelFor(building, "Excavator"));
    Excavator* machine = dynamic_cast<Excavator*>(&vehicle);
    if (!machine || !machine->scoop) throw CommandError("the excavator has no bucket");
    op.SwitchTo(vehicle);

    OnMapArea& site = TrackedSite();
    const Hole hole = HoleOf(*pit, marked, frame);
    const float size = std::cbrt(machine->scoop->capacity / kCompactCapacity);
    const float standOff = hole.half.y + kStandBack * size;
    ExcavatorHands arm(op, *machine, pit->transform().position().y);
    arm.stepOver = [&] { return done() || building.nextTaskTriggered; };
    if (machine->isWorking) arm.Work(false);
    // The hole's frame may be a building of several on the site: the machine stands in front of that one's hole.
    DriveOntoSite(op, vehicle, site, site.transform().InverseTransformPoint(frame.TransformPoint({0, 0, standOff})));
    TurnToFace(op, vehicle, frame.position());

    // A hole longer than the arm digs deep is finished from behind, where the far half lies close. The machine then
    // heaps beside it rather than behind, where its tail would swing into a heap as it turns to go round.
    const bool farHalf = standOff + hole.half.y > kWellDug * size;
    for (int stand = 0; stand < 2 && !done(); ++stand) {
        if (stand > 0) GoRoundBehind(op, arm, *machine, frame, hole, standOff, size);
        DigFromHere(op, arm, *machine, *pit, marked, frame, hole, farHalf ? kBeside : kBehind, done);
        if (done() || building.nextTaskTriggered) break;
    }
    op.Doing("waiting for the dig to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError(fmt::format("the pit is only {:.0f}% dug", 100 * pit->GetPercent()));
}

StepPlayer DigPlayer() { return PlayDig; }

} // namespace bw::driver
