// The company's base by input: a truck parked head first in a bay among the whole fleet leaves the base by the lane
// between the rows without touching any machine parked there.

#include "content/town/layout.h"
#include "driver/operator/clear_lot.h"
#include "driver/operator/driving.h"
#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/format.h>

#include <map>

namespace bw::driver {
namespace {

using BasePlayTest = PlayTest;

TEST_F(BasePlayTest, ATruckParkedHeadFirstAmongTheFleetLeavesTheBaseTouchingNothing) {
    // Every bay of the back row is taken. The articulated dumper goes to a free bay of the front row, and the flatbed
    // into the dumper's bay in the middle of the back row, head first, as a driver who came home left it: the lane
    // between the rows is narrower than the truck turns.
    const town::Place& base = Base();
    const auto put = [&](std::string_view machine, Vec3 local, float turned) {
        const Vec3 at = base.ToWorld(local);
        Do(fmt::format("drive {}\nplace {} {} {}\nwait 2", machine, at.x, at.z, base.yaw + turned));
    };
    Do("company Hauliers\nwait 2\ngrant exp 100000\ngrant fleet\nwait 1");
    put("ArticulatedDumper", {32.5f, 0, 14}, 0);
    put("FlatbedTruck", {2.5f, 0, -16}, 180);
    Vehicle& truck = VehicleNamed("FlatbedTruck");
    std::map<const Vehicle*, std::pair<Vec3, Vec3>> parked;
    for (const Ref<Vehicle>& vehicle : Session().ownedVehicles)
        if (vehicle && vehicle.get() != &truck && base.Contains(vehicle->transform().position()))
            parked[vehicle.get()] = {vehicle->transform().position(), vehicle->transform().forward()};
    ASSERT_GT(parked.size(), 12u) << "the fleet stands in the base";

    Operator op(game, 900);
    DriveAlongRoadsTo(op, truck, base.ToWorld({0, 0, base.size.y / 2 + 8}));
    Shot("base-truck-out");
    EXPECT_FALSE(base.Contains(truck.transform().position())) << "the truck is out of the base";
    for (const auto& [vehicle, pose] : parked) {
        EXPECT_LT(Distance(vehicle->transform().position(), pose.first), 0.3f)
            << vehicle->object().name << " stays where it was parked";
        EXPECT_GT(Dot(vehicle->transform().forward(), pose.second), 0.998f) << vehicle->object().name << " stays straight";
    }
}

} // namespace
} // namespace bw::driver
