#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"

namespace bw::driver {
namespace {

constexpr float kCompactCapacity = 700; ///< Units in the compact excavator's bucket, against which others are sized.
constexpr float kStandBack = 2.3f;      ///< Metres from the hole's near edge to the compact machine's middle.
constexpr float kEdge = 0.5f;           ///< Metres inside the hole's edge that the teeth aim at.
constexpr float kRowStep = 0.8f;        ///< Metres between the rows of bites.
constexpr float kFloorMargin = 0.1f;    ///< Metres above the hole's floor that the teeth go to.
constexpr int kPasses = 4;              ///< Over every spot, each a little deeper.

/// The hole as the operator sees it: the marked area, in the site's frame.
struct Hole {
    Vec2 half; ///< Along the site's x and z.
    float depth = 0;
};

Hole HoleOf(const BuildingGround& pit, const Transform& site) {
    Vec2 most;
    for (const VertexIndex vertex : pit.diggableVerts) {
        const Vec3 local = site.InverseTransformPoint(pit.WorldVertex(vertex));
        most = {std::max(most.x, std::abs(local.x)), std::max(most.y, std::abs(local.z))};
    }
    return {most, pit.maxHoleDepth};
}

/// Where to bite, as swing and reach from a machine that stands `standOff` behind the hole's middle: the far row
/// first, so that the bucket never drags through what it has dug.
std::vector<std::pair<float, float>> Bites(const Hole& hole, float standOff) {
    std::vector<std::pair<float, float>> bites;
    const float nearest = standOff - hole.half.y + kEdge, farthest = standOff + hole.half.y - kEdge;
    for (float reach = farthest; reach >= nearest - 0.01f; reach -= kRowStep) {
        const float side = Atan2Deg(std::max(hole.half.x - kEdge, 0.0f), reach);
        for (const float swing : {0.0f, -side, side}) bites.emplace_back(swing, reach);
    }
    return bites;
}

void PlayDig(Operator& op, Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    const Ref<BuildingGround> pit = building.CurrentWork().As<BuildingGround>();
    if (!pit) throw CommandError("the step has no pit");
    const auto done = [&] { return !building.currentTask || building.currentTask != step; };

    Vehicle& vehicle = Operator::VehicleOfCategory("Excavator");
    Excavator* machine = dynamic_cast<Excavator*>(&vehicle);
    if (!machine || !machine->scoop) throw CommandError("the excavator has no bucket");
    op.SwitchTo(vehicle);

    OnMapArea& site = TrackedSite();
    const Hole hole = HoleOf(*pit, site.transform());
    const float size = std::cbrt(machine->scoop->capacity / kCompactCapacity);
    const float standOff = hole.half.y + kStandBack * size;
    ExcavatorHands arm(op, *machine, pit->transform().position().y);
    if (machine->isWorking) arm.Work(false);
    DriveOntoSite(op, vehicle, site, {0, 0, standOff});
    TurnToFace(op, vehicle, site.transform().position());

    op.Doing("digging");
    arm.Work(true);
    const auto bites = Bites(hole, standOff);
    float heap = 95;
    for (int pass = 1; pass <= kPasses && !done(); ++pass) {
        const float depth = (hole.depth - kFloorMargin) * std::min(1.0f, 0.6f + 0.4f * float(pass - 1));
        for (const auto& [swing, reach] : bites) {
            if (done()) break;
            arm.SwingTo(swing);
            arm.ReachTo(reach);
            arm.DigOneLoad(depth);
            // Heaps to the right and behind, beyond the hole, turn by turn a little further round.
            arm.DumpOneLoad(heap);
            heap = heap >= 150 ? 95 : heap + 11;
        }
    }
    arm.Stow();
    op.Doing("waiting for the dig to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError(fmt::format("the pit is only {:.0f}% dug", 100 * pit->GetPercent()));
}

} // namespace

StepPlayer DigPlayer() { return PlayDig; }

} // namespace bw::driver
