#include "driver/operator/clear_lot.h"
#include "driver/operator/operator.h"
#include "driver/operator/tower_crane_delivery.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/construction/tasks/mono_task.h"
#include "game/machines/crane/static_crane.h"

namespace bw::driver {
namespace {

/// The clean-up is done once no vehicle stands in the watched area. A player drives every machine off the lot, so
/// that the finished building stands free, and takes them home for the next job.
void PlayCleanup(Operator& op, Building& building) {
    if (!building.CurrentWork().As<FinishConstruction>()) throw CommandError("the step has no clean-up");
    const auto done = StepOver(building);
    const OnMapArea& site = TrackedSite();
    DriveMachinesOffTheLot(op, site);
    // The tower crane, which does not drive, goes home by its delivery panel.
    if (auto* crane = dynamic_cast<StaticCrane*>(site.GetCurrentStaticVehicle().get())) SendTowerCraneHome(op, *crane);
    op.Doing("waiting for the clean-up to end");
    if (!op.WaitUntil(done, 20)) throw CommandError("a vehicle is still on the site");
}

} // namespace

StepPlayer CleanupPlayer() { return PlayCleanup; }

} // namespace bw::driver
