#include "driver/operator/clear_lot.h"
#include "driver/operator/driving.h"
#include "driver/operator/lanes.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kMostPasses = 3; ///< Over the whole square.

/// Drives the roller over the rolling square in lanes, pass after pass, until the step has been paid.
void PlayRolling(Operator& op, Building& building) {
    if (!building.CurrentWork().As<RollingGround>()) throw CommandError("the step rolls no ground");
    const auto done = StepOver(building);
    Vehicle& roller = Operator::VehicleOfCategory("Roller");
    OnMapArea& site = TrackedSite();
    // Its lanes cover the whole square: the machines of the earlier steps, such as the breaker's excavator, go home
    // first rather than stand in them.
    DriveMachinesOffTheLot(op, site, &roller);
    op.SwitchTo(roller);
    // Lanes a little under the drum's width apart, so that they overlap.
    const Lanes lanes{.half = {building.size, building.size}, .width = 1.4f};
    const std::vector<Vec2> route = lanes.Route();
    // It comes in through the gate and heads straight down the first lane, near the middle.
    const Transform& frame = site.transform();
    if (PlanDistance(roller, frame.position()) > site.fieldBounds + 10)
        DriveOntoSite(op, roller, site, {route.front().x, 0, site.fieldBounds - 2});
    // A later pass comes round from the last lane's end to the first lane's start.
    for (int pass = 0; pass < kMostPasses && !done(); ++pass) {
        op.Doing(fmt::format("rolling the ground, pass {}", pass + 1));
        Follow(op, roller, OnGround(frame, pass == 0 ? route : lanes.Again()), done);
    }
    op.Doing("waiting for the rolling to be paid");
    if (!op.WaitUntil(done, 20)) throw CommandError("the ground is still not rolled");
}

} // namespace

StepPlayer RollingPlayer() { return PlayRolling; }

} // namespace bw::driver
