/*
 * Checks that bringing a machine to a site for money costs the price just when the machine comes.
 * The fixture sets up a session with 1000 coins and a site with one parking spot, and builds
 * machines 100 m away from it. The test puts a truck and then a forklift through the same paid
 * delivery, on the same purse and the same spot.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/forklift/forklift.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kSpot{300, 50, 300};
constexpr Vec3 kAway{400, 50, 300};
constexpr int kPrice = 250;

/// A site with a free parking spot, and a company that pays to have its machines brought there.
class PaidDeliveryTest : public EngineTest {
protected:
    PaidDeliveryTest() : session(Object::Create("Session").Add<GameController>()) {
        session.currentProfile = std::make_shared<Profile>();
        session.currentProfile->profileData.coins = 1000;
        Object& spot = Object::Create("Spot").At(kSpot);
        site.vsp = site.object().Add<VehicleSpawnpoints>();
        site.vsp->vehiclesSpawnPoints.push_back(spot.transform());
    }

public:
    // Returns the base type, so that the makers of both kinds share one signature and fit in one
    // table of member pointers.
    template <class Machine>
    Vehicle& Make() {
        Object& machine = Object::Create("Machine").At(kAway);
        machine.SetActive(false);
        machine.Add<Rigidbody>(1000).useGravity = false;
        machine.Child("Body").Add<BoxCollider>();
        auto& vehicle = machine.Add<Machine>();
        machine.SetActive(true);
        session.vehiclesList.push_back(vehicle);
        Tick();
        return vehicle;
    }

    GameController& session;
    OnMapArea& site = Object::Create("Site").Add<OnMapArea>();
};

TEST_F(PaidDeliveryTest, AMachineIsBroughtForItsPriceAndAForkliftNeitherGoesNorPays) {
    struct Case {
        const char* what;
        Vehicle& (PaidDeliveryTest::*make)();
        bool brought;
    };
    const Case cases[] = {
        {"a truck", &PaidDeliveryTest::Make<Vehicle>, true},
        {"a forklift, which belongs to its yard", &PaidDeliveryTest::Make<Forklift>, false},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, as the purse carries over: the truck takes it from 1000 to
        // 750, and the forklift must leave it at 750.
        const int before = session.currentProfile->profileData.coins;
        Vehicle& machine = (this->*c.make)();
        const bool brought = bool(site.DeliverVehiclePaid(machine, kPrice));
        EXPECT_EQ(brought, c.brought) << c.what;
        EXPECT_EQ(session.currentProfile->profileData.coins, before - (c.brought ? kPrice : 0)) << c.what;
        Wait(2);
        // Removed before the next case, or the one spot could still be taken and a refusal would
        // say nothing about forklifts.
        machine.object().DestroyNow();
        Tick();
    }
}

} // namespace
} // namespace bw
