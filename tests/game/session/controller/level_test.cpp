#include "engine/audio/audio_source.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/game_settings.h"
#include "game/session/level/add_forklift_to_profile.h"
#include "game/session/level/level_start.h"
#include "game/session/level/play_time_counter.h"
#include "game/session/level/vehicles_manager.h"
#include "game/session/scene_names.h"
#include "game/vehicles/vehicle.h"
#include "session_fixture.h"

namespace bw {
namespace {

/// A level of its three scenes, the last two empty but for what the test puts there.
class LevelTest : public SessionTest {
protected:
    // The scenes must be defined before StartLevel() loads the first by name. It has three audio
    // listeners so that there are two to switch off; the other tests ignore them.
    LevelTest() {
        Scenes::Define(SceneNames::kLevel, [](Scene& scene) {
            scene.Root("Level").Add<LoadGUIOnStart>();
            for (int i = 0; i < 3; ++i) scene.Root("Listener " + std::to_string(i)).Add<AudioListener>();
        });
        Scenes::Define(SceneNames::kExtraObjects, [](Scene&) {});
        Scenes::Define(SceneNames::kProps, [](Scene&) {});
    }

    void StartLevel() {
        Scenes::Load(SceneNames::kLevel);
        Tick(); // The load takes place at the end of the tick.
        // How many ticks the start takes is not fixed here, so it is polled. A fatal failure
        // leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(WaitUntil([this] { return session.isGUILoaded; }));
    }
};

TEST_F(LevelTest, AtTheLowestQualityTheLevelStartsWithoutItsProps) {
    const struct {
        int quality;
        bool props;
    } kCases[] = {{GameSettings::kLowQuality, false}, {GameSettings::kHighQuality, true}};
    // Both qualities run in one application, low first, so the props scene seen in the second case
    // cannot be left over from the first.
    for (const auto& c : kCases) {
        GameSettings::Instance().SetGraphicsQuality(c.quality);
        StartLevel();
        EXPECT_TRUE(Scenes::Find(SceneNames::kExtraObjects)) << c.quality;
        EXPECT_EQ(bool(Scenes::Find(SceneNames::kProps)), c.props) << c.quality;
    }
}

TEST_F(LevelTest, WithoutACompanyNothingIsRestoredAndTheStartStillEnds) {
    // The helper's wait succeeds although there is no profile: the interface loads, while the flag
    // for restored data stays false. Starting again with a company then sets it.
    StartLevel();
    EXPECT_FALSE(session.isAllDataLoaded);

    PlayNewCompany();
    StartLevel();
    EXPECT_TRUE(session.isAllDataLoaded);
    EXPECT_TRUE(session.isGameLoaded);
}

TEST_F(LevelTest, OnlyTheFirstAudioListenerStaysOn) {
    StartLevel();
    const RefList<AudioListener> listeners = FindAll<AudioListener>();
    ASSERT_EQ(listeners.size(), 3u);
    EXPECT_TRUE(listeners[0]->enabled());
    EXPECT_FALSE(listeners[1]->enabled());
    EXPECT_FALSE(listeners[2]->enabled());
}

TEST_F(SessionTest, TheForkliftGrantAddsOnlyWhatTheCompanyLacks) {
    auto& truck = Resources::Add<VehicleObject>("Vehicles/TransportTruck");
    Profile& company = PlayNewCompany();
    company.vehicles.emplace_back(excavator);

    Object& grant = Object::Create("Grant");
    // Kept inactive until both references are set, so that the component does not act with its
    // fields empty. Activating the object is what makes the grant.
    grant.SetActive(false);
    AddForkliftToProfile& forklift = grant.Add<AddForkliftToProfile>();
    forklift.forklift = excavator;
    forklift.transportTruck = truck;
    grant.SetActive(true);

    // The company already owns the excavator, which stands in for the forklift here, so only the
    // truck is added: one vehicle becomes two, not three.
    ASSERT_EQ(company.vehicles.size(), 2u);
    EXPECT_EQ(company.vehicles[1].vehicleObject, &truck);
    EXPECT_EQ(company.vehicles[1].position, Vec3{}) << "without a pose, so that the restore parks it at the base";
}

TEST_F(SessionTest, PlayTimeCountsOnlyWhileACompanyIsPlayed) {
    Object::Create("Clock").Add<PlayTimeCounter>();
    // These seconds pass without a company and must not count. Were they counted, the result would
    // be about 6, well outside 3 give or take 1.
    Wait(3);
    Profile& company = PlayNewCompany();
    Wait(3);
    EXPECT_NEAR(company.profileData.playtime, 3, 1);
}

TEST_F(SessionTest, TheRegistrysNextVehicleWrapsRoundAndStartsAtTheFront) {
    Object& registryObject = Object::Create("VehiclesManager");
    // The vehicles are added as children while the registry is inactive, so they are all there
    // when it wakes.
    registryObject.SetActive(false);
    RefList<Vehicle> fleet;
    for (const char* name : {"A", "B", "C"}) fleet.push_back(registryObject.Child(name).Add<Vehicle>());
    VehiclesManager& registry = registryObject.Add<VehiclesManager>();
    registryObject.SetActive(true);
    Tick();

    EXPECT_EQ(VehiclesManager::Instance(), &registry);
    // After C, at index 2, comes A at index 0; after A comes B. A vehicle that the registry does
    // not know also gets A.
    EXPECT_EQ(registry.GetNextVehicle(fleet[2]), fleet[0]);
    EXPECT_EQ(registry.GetNextVehicle(fleet[0]), fleet[1]);
    Vehicle& stranger = Object::Create("Stranger").Add<Vehicle>();
    EXPECT_EQ(registry.GetNextVehicle(stranger), fleet[0]);
}

} // namespace
} // namespace bw
