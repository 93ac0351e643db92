/*
 * Checks what a company finds when its town is entered: which vehicle it sits in, where saved
 * vehicles stand, and when listeners hear that the game is loaded. The tests put vehicles or saved
 * records in place, call Init() on the session and look the vehicles up by model. Coming back is
 * played by clearing the session, destroying the vehicles and calling Init() again, so the restore
 * has to work from the records.
 */
#include "engine/scene/find.h"
#include "engine/physics/collider.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/storage/profiles.h"
#include "game/vehicles/vehicle.h"
#include "session_fixture.h"

namespace bw {
namespace {

constexpr Vec3 kParked{4357, 56, 2517};

// Returns the first listed vehicle of the model, or null if there is none. Entries can be empty
// references, so each is tested before use.
Ref<Vehicle> OfModel(const GameController& session, const VehicleObject& model) {
    for (const Ref<Vehicle> vehicle : session.vehiclesList)
        if (vehicle && vehicle->vehicleObject == &model) return vehicle;
    return nullptr;
}

TEST_F(SessionTest, WithNoRunningSiteTheGameIsLoadedDuringTheRestoreAndOnce) {
    std::vector<std::string> heard;
    Tracked listener;
    EventsManager::OnGameLoaded.Add(&listener, [&] { heard.push_back("moment"); });
    Named::GameLoaded().Add(&listener, [&] { heard.push_back("named"); });

    PlayNewCompany();
    session.Init();
    EXPECT_TRUE(session.isGameLoaded);
    EXPECT_TRUE(session.isAllDataLoaded);
    // Comparing the whole list fixes both the order, the event before the named one, and that each
    // is raised once.
    EXPECT_EQ(heard, (std::vector<std::string>{"moment", "named"}));
}

TEST_F(SessionTest, ANewCompanyStartsInTheFirstVehicleAndComesBackInTheOneThatItLeft) {
    // The pickup is placed second but must be the one driven first, so the choice cannot simply
    // follow the order of placing.
    PlaceVehicle(excavator, kParked + Vec3{10, 0, 0});
    PlaceVehicle(pickup, kParked);
    Profile& company = PlayNewCompany();
    session.Init();
    ASSERT_TRUE(session.currentVehicle);
    EXPECT_EQ(session.currentVehicle->vehicleObject, &pickup);
    EXPECT_EQ(company.vehicles.size(), 2u);

    Vehicle& digger = *OfModel(session, excavator);
    session.ChangeVehicle(digger);
    // Set after the change of vehicle, so the value reaches the record only if saving reads it
    // from the vehicle itself.
    digger.exp = 42;
    ASSERT_TRUE(session.SaveGame());

    // Leave the town, and come back to a level without those vehicles.
    session.Clear();
    for (const Ref<Vehicle> vehicle : FindAll<Vehicle>()) vehicle->object().DestroyNow();
    Tick();
    session.currentProfile = Profiles::LoadProfile(company.profileID);
    session.Init();

    const Ref<Vehicle> restored = OfModel(session, excavator);
    ASSERT_TRUE(restored);
    EXPECT_EQ(session.currentVehicle, restored);
    EXPECT_EQ(restored->exp, 42) << "pausing a restored vehicle must not write its record before it has its experience";
    EXPECT_EQ(session.currentProfile->FindVehicle(excavator)->exp, 42);
    EXPECT_THAT(restored->transform().position(), IsNear(kParked + Vec3{10, 0, 0}, 0.5f));
    // The pickup was not being driven when the company left, and must be restored all the same.
    EXPECT_TRUE(OfModel(session, pickup));
}

TEST_F(SessionTest, AVehicleSavedOutsideTheTownComesBackAtTheBase) {
    Profile& company = PlayNewCompany();
    VehicleData lost(pickup);
    // Far from the town, whose other positions here are in the thousands. The restore must discard
    // this position and use the base's.
    lost.position = {100, 5, 100};
    company.vehicles.push_back(lost);
    company.lastSaveID = 2;
    session.Init();

    const Ref<Vehicle> restored = OfModel(session, pickup);
    ASSERT_TRUE(restored);
    const Vec3 at = restored->transform().position();
    // Without a base in the level, where the base stands in the town.
    EXPECT_NEAR(at.x, kFallbackBasePosition.x, 0.5f);
    // Only x and z are compared; the height is left open.
    EXPECT_NEAR(at.z, kFallbackBasePosition.z, 0.5f);
}

TEST_F(SessionTest, AVehicleSavedOnATrailersDeckComesBackOnItNotOnTheGroundUnderIt) {
    // The road, and a deck over it that is no ground, as a lowbed's well is.
    Object::Create("Road").At(kParked + Vec3{0, -0.5f, 0}).OnLayer(layers::kGround).Add<BoxCollider>(Vec3{40, 1, 40});
    // The deck's top, in metres above the road. The road's box is 1 m high with its middle 0.5 m
    // down, so its top is at kParked; the deck's is 0.4 m high with its middle at 1.2 - 0.2 = 1.0,
    // so its top is at 1.2.
    constexpr float kDeck = 1.2f;
    Object::Create("Deck")
        .At(kParked + Vec3{0, kDeck - 0.2f, 0})
        .OnLayer(layers::kTrailer)
        .Add<BoxCollider>(Vec3{3, 0.4f, 12});
    Profile& company = PlayNewCompany();
    company.lastSaveID = 2;
    const std::shared_ptr<Profile> played = session.currentProfile; // Leaving the town lets go of it.
    const Quat heading = Quat::Yaw(30);
    struct Case {
        const char* name;
        bool inScene; ///< Or made from its template.
    };
    for (const Case& c : {Case{"the level's own", true}, Case{"made anew", false}}) {
        SCOPED_TRACE(c.name);
        session.currentProfile = played;
        // Placed 15 m off the saved position, so it passes only if the restore moves it. In the
        // other case no excavator exists and the restore has to create one.
        if (c.inScene) PlaceVehicle(excavator, kParked + Vec3{15, 0, 0});
        VehicleData carried(excavator);
        carried.position = kParked + kUp * kDeck;
        carried.rotation = heading;
        // Replaces whatever the previous case left in the list, so both start from the same single
        // record.
        company.vehicles = {carried};
        session.Init();
        const Ref<Vehicle> restored = OfModel(session, excavator);
        ASSERT_TRUE(restored);
        // Two centimetres are far less than the 1.2 m down to the road, so a vehicle set on the
        // ground under the deck fails.
        EXPECT_THAT(restored->transform().position(), IsNear(carried.position, 0.02f));
        EXPECT_THAT(restored->transform().forward(), IsNear(heading * kForward, 0.01f));
        session.Clear();
        restored->object().DestroyNow();
        Tick();
    }
}

} // namespace
} // namespace bw
