/*
 * Tests a counter of the vehicles standing on a site, which works in two ways. With one trigger
 * box it gives the number of vehicles, and with several it gives just 1 or 0. The session supplies
 * the layer mask and the vehicle list, and the vehicles built here are on that layer and in that
 * list.
 */
#include "game/construction/sites/vehicle_counter.h"

#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Layer kMachines{29};
constexpr Vec3 kSite{300, 50, 300};
constexpr Vec3 kAway{340, 50, 300};

class VehicleCounterTest : public EngineTest {
protected:
    VehicleCounterTest() : session(Object::Create("Session").Add<GameController>()) {
        session.vehiclesMask = kMachines;
    }

    /// A site of as many boxes of 8 m as asked, side by side. Only the first, the counter's own, tells it who enters.
    VehicleCounter& Site(int boxes) {
        Object& site = Object::Create("Site").At(kSite).Scaled({8, 8, 8});
        site.SetActive(false);
        site.Add<BoxCollider>().SetTrigger(true);
        // The offset is in the site's own scale: box 1 at x = 1 stands 8 m along, right against
        // the first.
        for (int i = 1; i < boxes; ++i) site.Child("Box").At({float(i), 0, 0}).Add<BoxCollider>().SetTrigger(true);
        auto& counter = site.Add<VehicleCounter>();
        site.SetActive(true);
        return counter;
    }

    /// A floating vehicle with two boxes, away from the site.
    Vehicle& Machine() {
        Object& machine = Object::Create("Machine").At(kAway).OnLayer(kMachines);
        machine.SetActive(false);
        machine.Add<Rigidbody>(1000).useGravity = false;
        // Two colliders for one vehicle, so that a count of colliders would show up as twice the
        // number of vehicles.
        machine.Child("Front").At({0, 0, 1}).Add<BoxCollider>();
        machine.Child("Back").At({0, 0, -1}).Add<BoxCollider>();
        auto& vehicle = machine.Add<Vehicle>();
        machine.SetActive(true);
        session.vehiclesList.push_back(vehicle);
        return vehicle;
    }

    void MoveTo(Vehicle& vehicle, Vec3 place) {
        vehicle.transform().SetPosition(place);
        Tick(2);
    }

    GameController& session;
};

TEST_F(VehicleCounterTest, OneBoxCountsItsVehiclesAndAGoneVehicleHoldsNothing) {
    VehicleCounter& counter = Site(1);
    Vehicle& first = Machine();
    Vehicle& second = Machine();
    MoveTo(first, kSite);
    // At 3 m from the middle the front box spans 3.5 to 4.5 m, across the edge at 4 m, and the
    // vehicle still counts once.
    MoveTo(second, kSite + Vec3{0, 0, 3});
    EXPECT_EQ(counter.count(), 2);

    // Both are destroyed where they stand, without being moved out first, and the count must still
    // drop to 0.
    second.object().Destroy();
    first.object().Destroy();
    Tick(2);

    EXPECT_EQ(counter.count(), 0);
}

TEST_F(VehicleCounterTest, SeveralBoxesOnlyTellWhetherAnythingStandsInThem) {
    VehicleCounter& counter = Site(2);
    Vehicle& first = Machine();
    Vehicle& second = Machine();
    MoveTo(first, kSite);
    // The second vehicle stands in the second box, yet the answer stays 1 for the two of them.
    MoveTo(second, kSite + Vec3{8, 0, 0});
    EXPECT_EQ(counter.count(), 1);

    MoveTo(first, kAway);
    MoveTo(second, kAway);
    EXPECT_EQ(counter.count(), 0);
}

} // namespace
} // namespace bw
