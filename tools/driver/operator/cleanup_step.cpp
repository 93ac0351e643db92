#include "driver/operator/crane_hands.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/crane/crane.h"
#include "game/machines/excavator/excavator.h"
#include "game/vehicles/vehicle.h"

namespace bw::driver {
namespace {

constexpr float kOffTheSite = 4; ///< Metres inside the lot's edge where a vehicle waits, outside what is watched.
constexpr int kMostVehicles = 8;
constexpr float kCraneBacksOut = 12; ///< Metres.

/// The clean-up is done once no vehicle stands on the site, so it takes each one that is in the way to the front of
/// the lot.
void PlayCleanup(Operator& op, Building& building) {
    const Ref<MonoTask> step = building.currentTask;
    const Ref<FinishConstruction> finish = building.CurrentWork().As<FinishConstruction>();
    if (!finish) throw CommandError("the step has no clean-up");
    const auto done = [&] { return !building.currentTask || building.currentTask != step; };
    OnMapArea& site = TrackedSite();
    for (int moved = 0; moved < kMostVehicles && !done(); ++moved) {
        const Ref<Transform> inTheWay = finish->GetQuestTarget();
        const Ref<Vehicle> vehicle = inTheWay ? inTheWay->object().GetInParents<Vehicle>() : nullptr;
        if (!vehicle) break;
        op.SwitchTo(*vehicle);
        if (Excavator* machine = dynamic_cast<Excavator*>(vehicle.get()); machine && machine->scoop) {
            // The arm up and straight ahead first, so that the bucket catches on nothing as the machine turns.
            ExcavatorHands arm(op, *machine, site.transform().position().y);
            arm.Work(true);
            arm.Stow();
            arm.Work(false);
        } else if (Crane* crane = dynamic_cast<Crane*>(vehicle.get()); crane && !crane->isStationary) {
            // Off its outriggers, the boom down and the hook up, for the road: that takes a while. A carrier that long
            // cannot turn where it worked, so it backs out the way that it drove in, straight, before it turns.
            CraneHands(op, *crane).Work(false);
            op.Doing("backing the " + vehicle->object().name + " out of its place");
            BackUp(op, *vehicle, kCraneBacksOut);
            op.WaitUntil([&] { return done() || finish->GetQuestTarget() != inTheWay; }, 3);
            if (done() || finish->GetQuestTarget() != inTheWay) continue;
        } else if (vehicle->isWorking) {
            op.hands.Press("Space");
            op.WaitUntil([&] { return !vehicle->isWorking; }, 3);
        }
        op.Doing("driving the " + vehicle->object().name + " off the site");
        const Vec3 front = site.transform().TransformPoint({0, 0, site.fieldBounds - kOffTheSite});
        TurnToFace(op, *vehicle, front, 10);
        // The finish moves whatever is near the site to its parking spots, and this one with it.
        DriveThrough(op, *vehicle, {front}, 1.5f, done);
        op.WaitUntil([&] { return done() || finish->GetQuestTarget() != inTheWay; }, 3);
    }
    op.Doing("waiting for the clean-up to end");
    if (!op.WaitUntil(done, 20)) throw CommandError("a vehicle is still on the site");
}

} // namespace

StepPlayer CleanupPlayer() { return PlayCleanup; }

} // namespace bw::driver
