/*
 * Covers how the session picks the next vehicle to drive, how it takes in a new one, and what
 * state a vehicle's body is in after being placed on a spawn point. The first test fills the
 * session's list by hand, while the others work with instances of the fixture's models. Tables of
 * cases share one scene, so each case sets all the state it depends on.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"
#include "session_fixture.h"

namespace bw {
namespace {

TEST_F(SessionTest, TheNextVehicleIsTheFirstAvailableOneAfterTheDrivenOneRoundTheList) {
    PlayNewCompany();
    RefList<Vehicle> fleet;
    for (int i = 0; i < 3; ++i) {
        Vehicle& vehicle = Object::Create("Vehicle " + std::to_string(i)).Add<Vehicle>();
        fleet.push_back(vehicle);
    }
    // Without a driving camera the switch does nothing.
    Object& camera = Object::Create("Camera").Tagged(Camera::kMainTag);
    camera.Add<Camera>();
    camera.Add<VehicleCameraController>();
    session.vehiclesList = fleet;

    // The numbers are places in the fleet, and -1 stands for a vehicle outside it. With 2 driven
    // and {true, false, true} available, the search passes the end and stops at 0; with 0 driven
    // it skips 1 and stops at 2.
    const struct {
        const char* what;
        int driven;
        std::vector<bool> available;
        int next;
    } kCases[] = {
        {"past one that is not available", 0, {true, false, true}, 2},
        {"round from the last to the first", 2, {true, false, true}, 0},
        {"nothing when it is the only one", 0, {true, false, false}, 0},
        {"from the front, no round", 0, {true, false, false}, 0},
        {"one that is not listed starts the search at the front", -1, {true, true, false}, 0},
    };
    for (const auto& c : kCases) {
        for (int i = 0; i < 3; ++i) fleet[i]->isAvailable = c.available[i];
        Ref<Vehicle> stranger;
        if (c.driven < 0) stranger = Object::Create("Stranger").Add<Vehicle>();
        session.currentVehicle = c.driven < 0 ? stranger : fleet[c.driven];
        session.ChangeVehicle();
        EXPECT_EQ(session.currentVehicle, fleet[c.next]) << c.what;
        if (stranger) stranger->object().DestroyNow();
    }
}

TEST_F(SessionTest, OnlyAModelThatTheCompanyLacksIsRecordedAndARentalNever) {
    Profile& company = PlayNewCompany();
    Vehicle& bought = PlaceVehicle(pickup, {4357, 56, 2517});
    session.AddNewVehicle(bought);
    ASSERT_EQ(company.vehicles.size(), 1u);
    EXPECT_EQ(session.currentVehicle, &bought);

    // The twin is a different instance of the same model. The company is compared by model, so
    // neither its records nor the session's list may grow.
    Vehicle& twin = PlaceVehicle(pickup, {4367, 56, 2517});
    session.AddNewVehicle(twin);
    EXPECT_EQ(company.vehicles.size(), 1u);
    EXPECT_FALSE(Contains(session.vehiclesList, &twin)) << "a model that is recorded changes nothing";

    Vehicle& rented = PlaceVehicle(excavator, {4377, 56, 2517});
    // The company has no excavator, so this one would be recorded if it were not listed as a
    // rental before AddNewVehicle is called. A rental can be driven from the list, but it is not
    // owned and does not become the current vehicle.
    session.rentalVehicles.push_back(rented);
    session.AddNewVehicle(rented);
    EXPECT_EQ(company.vehicles.size(), 1u);
    EXPECT_TRUE(Contains(session.vehiclesList, &rented));
    EXPECT_FALSE(Contains(session.ownedVehicles, &rented));
    EXPECT_EQ(session.currentVehicle, &bought);
}

TEST_F(SessionTest, APlacedVehicleSettlesDynamicUnlessItStandsOrSleeps) {
    Object& base = Object::Create("Base");
    VehicleSpawnpoints& spots = base.Add<VehicleSpawnpoints>();
    spots.vehiclesSpawnPoints.push_back(base.Child("Spot").At({4357, 57, 2517}).Scaled({3, 3, 6}).transform());

    const struct {
        const char* what;
        bool stationary, asleep, kinematicBefore, kinematicAfter;
    } kCases[] = {
        {"a vehicle that drives", false, false, false, false},
        {"one whose bodies went to sleep", false, true, true, true},
        {"a stationary one keeps its state", true, false, false, false},
    };
    for (const auto& c : kCases) {
        // It starts far from the spot, so the teleport really has to move it.
        Vehicle& vehicle = PlaceVehicle(pickup, {4100, 56, 2100});
        vehicle.isStationary = c.stationary;
        vehicle.pausedBodies = c.asleep;
        vehicle._rigidbody->SetKinematic(c.kinematicBefore);
        spots.TeleportVehicle(vehicle, spots.vehiclesSpawnPoints[0]);
        // The body is read a little after the teleport, so the table holds the state it settles in
        // and not a passing one.
        Wait(0.2f);
        EXPECT_EQ(vehicle._rigidbody->isKinematic(), c.kinematicAfter) << c.what;
        // All cases use the same spot, so the vehicle has to be gone before the next one is placed
        // there.
        vehicle.object().DestroyNow();
    }
}

} // namespace
} // namespace bw
