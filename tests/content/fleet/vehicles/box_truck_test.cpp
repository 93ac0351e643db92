#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/models/boxtruck/box_truck.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/machines/trucks/transport_truck.h"
#include "game/session/events/named_events.h"

namespace bw {
namespace {

using namespace models::boxtruck;

constexpr float kLongestSwing = 10; ///< Seconds that a door movement may take.

class BoxTruckTest : public FleetTest {
protected:
    BoxTruckTest() : vehicle(Place(fleet::BoxTruckVehicle())), truck(*vehicle.Get<TransportTruck>()) { Wait(0.5f); }

    Transform& Door(std::string_view name) { return vehicle.FindDescendant(name)->transform(); }
    /// Presses a door button for a tick, as the HUD's buttons do, and waits for the movement to end.
    bool Press(const std::string& button) {
        Send(button, 1);
        Tick();
        Send(button, 0);
        return WaitUntil([&] { return !truck.isOpening; }, kLongestSwing);
    }

    Object& vehicle;
    TransportTruck& truck;
};

TEST_F(BoxTruckTest, DoorsSwingOutwardsAndUpWhileTheTruckIsNotPausedAndShutAgain) {
    // It is switched to without ever being made active, so the doors must not wait for that.
    ASSERT_FALSE(truck.isActive);
    Send("DoorsOpen", 1);
    Tick();
    EXPECT_TRUE(truck.isOpening);
    Send("DoorsOpen", 0);
    ASSERT_TRUE(WaitUntil([&] { return Door(kLeftDoor).localEuler().z > 80; }, kLongestSwing));
    // Half way, each door's free edge points away from the box.
    const struct {
        std::string_view door;
        Vec3 outwards;
    } swings[]{{kLeftDoor, kLeft}, {kRightDoor, kRight}, {kBackDoor, kBack}};
    for (const auto& swing : swings) EXPECT_GT(Dot(-Door(swing.door).up(), swing.outwards), 0.6f) << swing.door;

    ASSERT_TRUE(WaitUntil([&] { return !truck.isOpening; }, kLongestSwing));
    EXPECT_TRUE(truck.isOpen);
    for (const auto& swing : swings) EXPECT_GT(Dot(-Door(swing.door).up(), kUp), 0.99f) << "Open doors stand up";

    ASSERT_TRUE(Press("DoorsClose"));
    EXPECT_FALSE(truck.isOpen);
    for (const auto& swing : swings) EXPECT_EQ(Door(swing.door).localRotation(), Quat{}) << swing.door;
}

TEST_F(BoxTruckTest, APausedTruckKeepsItsDoorsShut) {
    truck.isPaused = true;
    Send("DoorsOpen", 1);
    Wait(1);
    EXPECT_FALSE(truck.isOpening);
    EXPECT_FALSE(truck.isOpen);
}

TEST_F(BoxTruckTest, AVehicleInTheLoadSpaceKeepsTheDoorsOpenUntilItLeavesOrIsGone) {
    ASSERT_TRUE(Press("DoorsOpen"));
    ASSERT_TRUE(truck.isOpen);
    // A forklift's forks reach in from the side.
    const Vec3 inside = vehicle.FindDescendant("CargoSpace")->transform().position();
    Object& forks = Object::Create("Forks").At(inside).OnLayer(layers::kVehicle);
    forks.Add<BoxCollider>(Vec3{1, 0.2f, 1});
    Wait(0.2f);
    EXPECT_FALSE(truck.truckCargo->canClose);
    Press("DoorsClose");
    EXPECT_TRUE(truck.isOpen) << "Closing is blocked";

    forks.transform().SetPosition(inside + Vec3{10, 0, 0});
    Wait(0.2f);
    ASSERT_TRUE(Press("DoorsClose"));
    EXPECT_FALSE(truck.isOpen);

    // One that is taken away inside sends no exit, and must not hold the doors for good.
    ASSERT_TRUE(Press("DoorsOpen"));
    forks.transform().SetPosition(inside);
    Wait(0.2f);
    forks.Destroy();
    Wait(0.2f);
    ASSERT_TRUE(Press("DoorsClose"));
    EXPECT_FALSE(truck.isOpen);
}

TEST_F(BoxTruckTest, StartingTheTruckShowsItsOwnControls) {
    std::vector<std::string> announced;
    Named::VehicleUiCategory().Add([&](const std::string& category) { announced.push_back(category); });
    truck.StartVehicle();
    EXPECT_THAT(announced, testing::Contains("TransportTruck"));
}

} // namespace
} // namespace bw
