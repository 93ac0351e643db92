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

constexpr float kCompactBoom = 2.29f;   ///< Metres between the compact machine's boom pins, against which others are sized.
constexpr float kStandBack = 1.3f;      ///< Metres from the hole's near edge to the compact machine's middle.
constexpr float kCloseEnough = 1.5f;    ///< Metres from where it should stand, from which the machine digs on.
constexpr float kEdge = 0.25f;          ///< Metres inside the hole's edge that the teeth aim at.
constexpr float kFloorMargin = 0.1f;    ///< Metres above the hole's floor below which the operator counts no soil.
constexpr float kBelowFloor = 0.1f;     ///< Metres below the hole's floor that the teeth go to: the bucket bites above them.
constexpr float kReachHeight = 0.5f;    ///< Metres of the teeth over the surface as the arm reaches out.
constexpr int kMostLoads = 40;          ///< Before it gives up on a pit.
constexpr float kNearlyEmpty = 0.15f;   ///< Of a full bucket.
constexpr float kCrumbs = 0.1f;         ///< Units left in a bucket that the site does not count as emptied.
constexpr int kMostEmptyings = 3;
constexpr float kTipReach = 3.2f;       ///< Metres from the slewing ring at which the compact machine tips a load.
constexpr float kBiteBeyondTeeth = 0.2f; ///< Metres by which the bucket's bite lies beyond where its teeth go in.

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
    const float sideOffset = Dot(machine.scoop->endOfScoop->position() - ring, machine.body->right());
    std::optional<Bite> best;
    for (const VertexIndex vertex : marked) {
        const Vec3 world = pit.WorldVertex(vertex), local = site.InverseTransformPoint(world);
        if (std::abs(local.x) > hole.half.x - kEdge || std::abs(local.z) > hole.half.y - kEdge) continue;
        const auto isSpent = [&](Vec3 place) { return std::hypot(place.x - world.x, place.z - world.z) < kSpentRadius; };
        if (std::ranges::any_of(spent, isSpent)) continue;
        const Vec3 at = world - ring;
        const float reach = std::hypot(at.x, at.z);
        // The boom stands to one side of the slewing ring, so the bucket swings on a line beside the one to the aim.
        const float aside = std::asin(Clamp(sideOffset / std::max(reach, 1.0f), -1.0f, 1.0f)) * kRadToDeg;
        Bite bite{Atan2Deg(Dot(at, right), Dot(at, ahead)) - aside, reach, 0, world};
        for (const VertexIndex other : marked) {
            const Vec3 near = pit.WorldVertex(other);
            if (std::hypot(near.x - ring.x - at.x, near.z - ring.z - at.z) <= kBucketHalfWidth)
                bite.soil += std::max(0.0f, near.y - floorHeight);
        }
        if (bite.soil > kLeft && (!best || bite.soil > best->soil)) best = bite;
    }
    return best;
}

/// Heaps to the right and behind, beyond the hole, turn by turn a little further round.
float NextHeap(float degrees) { return degrees >= 150 ? 95 : degrees + 11; }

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
    // Reaches and stands grow with the arm.
    const float size = Distance(machine->mainArm->position(), machine->smallArm->position()) / kCompactBoom;
    const float standOff = hole.half.y + kStandBack * size;
    ExcavatorHands arm(op, *machine, pit->transform().position().y);
    arm.stepOver = [&] { return done() || building.nextTaskTriggered; };
    if (machine->isWorking) arm.Work(false);
    // The hole's frame may be a building of several on the site: the machine stands in front of that one's hole. One
    // that stands there already, as after a restart in the middle of the dig, digs on from where it is.
    const Vec3 stand = frame.TransformPoint({0, 0, standOff});
    if (PlanDistance(vehicle, stand) > kCloseEnough)
        DriveOntoSite(op, vehicle, site, site.transform().InverseTransformPoint(stand));
    TurnToFace(op, vehicle, frame.position());

    op.Doing("digging");
    arm.Work(true);
    std::vector<Vec3> spent;
    float pullIn = 0;
    float heap = 95;
    for (int load = 0; load < kMostLoads && !done(); ++load) {
        const std::optional<Bite> bite = BestBite(*pit, marked, *machine, frame, hole, spent);
        if (!bite) break;
        const float before = pit->GetPercent();
        arm.SwingTo(bite->swing);
        // As a player learns by looking: the teeth land short of where they were reached out to, by about as much as
        // they did last time, from the same height.
        arm.HoverAt(kReachHeight);
        arm.ReachTo(bite->reach - kBiteBeyondTeeth + pullIn);
        const float reachedOut = arm.Reach();
        arm.DigOneLoad(hole.depth + kBelowFloor);
        pullIn = std::max(0.0f, reachedOut - arm.bitAt);
        Log::Debug("operator: a bite at {:.0f} degrees and {:.1f} m takes {:.0f} units; {:.0f}% dug", bite->swing,
                   bite->reach, machine->scoop->curQuantity(), 100 * pit->GetPercent());
        if (machine->scoop->curQuantity() < kNearlyEmpty * machine->scoop->capacity || pit->GetPercent() < before + 0.005f)
            spent.push_back(bite->aim);
        // Held far out, the bucket does not tip far enough to pour the last of its load.
        if (arm.Reach() > kTipReach * size) arm.ReachTo(kTipReach * size);
        arm.DumpOneLoad(heap);
        Log::Debug("operator: tipped at {:.0f} degrees and {:.1f} m, {:.0f} units left", heap, arm.Reach(),
                   machine->scoop->curQuantity());
        heap = NextHeap(heap);
    }
    // The site counts the dig as done only once the bucket is empty, and a heap may not have taken the last crumbs.
    for (int tries = 0; tries < kMostEmptyings && machine->scoop->curQuantity() >= kCrumbs && !done(); ++tries) {
        if (arm.Reach() > kTipReach * size) arm.ReachTo(kTipReach * size);
        arm.DumpOneLoad(heap);
        heap = NextHeap(heap);
    }
    arm.Stow();
    op.Doing("waiting for the dig to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError(fmt::format("the pit is only {:.0f}% dug", 100 * pit->GetPercent()));
}

StepPlayer DigPlayer() { return PlayDig; }

} // namespace bw::driver
