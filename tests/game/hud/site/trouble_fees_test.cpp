/*
 * Checks two paid ways of bringing a stuck machine to the tracked site: the delivery by
 * ResetVehicle and the trip by MoveToDestination. Each test sets the coins, triggers one of them,
 * waits and then compares the balance and the machine's position. The delivery is refused when
 * coins or a spot are lacking, while the trip may push the balance below zero.
 */
#include "game/construction/building/building_fixture.h"
#include "game/construction/sites/plot.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/hud/reset_vehicle.h"
#include "game/session/environment_configuration.h"
#include "game/session/events/events_manager.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>

namespace bw {
namespace {

// The points lie about 194 apart (190 in x, 40 in z), so a machine within 1 of the spot must have
// been moved there.
constexpr Vec3 kStuckAt{10, 0, 10}, kSpotAt{200, 0, 50};

/// A stuck machine and a tracked lot with one parking spot, for the ways out of trouble that cost coins.
class TroubleFeesTest : public BuildingTest {
protected:
    TroubleFeesTest() {
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        Object::Create("Hub").Add<EventsManager>();
        Plot& lot = StartOn(MakeProject({{"Dig"}}, {{100, {"Dig"}}}));
        auto& spots = lot.object().Child("Spots").Add<VehicleSpawnpoints>();
        spots.vehiclesSpawnPoints.push_back(lot.object().Child("Spot").At(kSpotAt).transform());
        lot.vsp = spots;
        session.currentSelectedConsruction = lot;
        session.currentVehicle = machine;
        machine.transform().SetPosition(kStuckAt);
    }

    bool Told(NotificationTypes type) const {
        const auto& sent = QLNotifications2::Instance().GetNotifications();
        return std::ranges::any_of(sent, [type](const auto& record) { return record->notificationType == type; });
    }

    // These members are initialised before the constructor's body runs, which already uses the
    // machine.
    Vehicle& machine = Object::Create("Excavator").Add<Vehicle>();
    ResetVehicle& reset = Object::Create("Reset").Add<ResetVehicle>();
    MoveToDestination& trip = Object::Create("ToSite").Add<MoveToDestination>();
};

TEST_F(TroubleFeesTest, TheSiteDeliveryCostsItsPriceOnlyWhenItCanBePaidAndASpotIsFree) {
    const int price = EnvironmentConfiguration::Current().vehicleDeliveryPrice;
    struct Case {
        const char* name;
        int coins;
        bool spotFree;
        int coinsAfter;
    };
    // With a price of 500, for example, the cases start with 499, 500 and 500 coins and must end
    // with 499, 500 and 0.
    for (const Case& c : {Case{"a coin short", price - 1, true, price - 1}, Case{"no free spot", price, false, price},
                          Case{"the price exactly", price, true, 0}}) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case, so that Told finds only what this case has sent.
        QLNotifications2::Instance() = QLNotifications2([] { return true; });
        machine.transform().SetPosition(kStuckAt);
        session.currentProfile->profileData.coins = c.coins;
        VehicleSpawnpoints& spots = *session.currentSelectedConsruction->vsp;
        // This is a copy, because the case without a spot empties the list itself; the copy is put
        // back at the end of the loop.
        const auto allSpots = spots.vehiclesSpawnPoints;
        if (!c.spotFree) spots.vehiclesSpawnPoints.clear();
        reset.ConstructionReset();
        Wait(3);
        EXPECT_EQ(coins(), c.coinsAfter);
        // A changed balance stands for a delivery, and position and notice must agree with it.
        // This holds only for a price above zero.
        const bool delivered = c.coinsAfter != c.coins;
        // Height is left out, since the machine need not rest at the spot's own height.
        EXPECT_EQ(Distance(machine.transform().position().WithY(0), kSpotAt) < 1, delivered);
        EXPECT_EQ(Told(NotificationTypes::CAR_RESTARTED_ON_SITE), delivered);
        spots.vehiclesSpawnPoints = allSpots;
    }
}

TEST_F(TroubleFeesTest, TheTripToTheSiteCostsTwoHundredEvenBelowZeroAndNothingWithoutASite) {
    session.currentProfile->profileData.coins = 50;
    trip.OnClick();
    Wait(3);
    EXPECT_EQ(coins(), 50 - MoveToDestination::kSiteTripPrice);
    EXPECT_LT(Distance(machine.transform().position().WithY(0), kSpotAt), 1);

    // The first trip left the machine at the spot; from here the exact comparison below shows that
    // the second click did not move it.
    machine.transform().SetPosition(kStuckAt);
    session.currentSelectedConsruction = nullptr;
    trip.OnClick();
    Wait(3);
    // The same balance as after the first trip, so the second click cost nothing.
    EXPECT_EQ(coins(), 50 - MoveToDestination::kSiteTripPrice);
    EXPECT_EQ(machine.transform().position(), kStuckAt);
}

} // namespace
} // namespace bw
