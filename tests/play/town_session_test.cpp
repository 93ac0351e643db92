// Playing a company in the town: the first vehicle, driving it, leaving and coming back.
#include "play/play_test.h"

#include "engine/core/event.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/per_app.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event.h"
#include "game/session/game_controller.h"
#include "game/ui/startup/ui_pause.h"
#include "game/vehicles/vehicle.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

namespace bw::driver {
namespace {

using nlohmann::json;

/// The driving controls, as they reach the driven vehicle until the HUD's pedals are on the screen.
void Steer(std::string_view action, float value) { Named::SteeringEvent.Run(std::string(action), value); }

std::string HashOf(const std::string& state) { return json::parse(state)["hash"]; }

/// Where each of the company's vehicles stands, by its asset's name.
std::map<std::string, Pose> OwnedPoses() {
    std::map<std::string, Pose> poses;
    for (const Ref<Vehicle> vehicle : Session().ownedVehicles)
        if (vehicle && vehicle->vehicleObject) poses[vehicle->vehicleObject->name] = vehicle->transform().pose();
    return poses;
}

/// Subscriptions that outlive scenes: those of the static events and of the named events.
int LastingListeners() {
    int count = EventBase::StaticListenerCount();
    for (const Ref<QlEvent> named : Resources::LoadAll<QlEvent>("")) count += named->GetListenersCount();
    return count;
}

class TownSessionTest : public PlayTest {
protected:
    /// Pulls away from the parking spot, turns right and stops: a few seconds of the pedals and the wheel.
    void DriveOffAndStop() {
        Steer("SteerY", 1);
        Do("wait 3");
        Steer("SteerX", 0.6f);
        Do("wait 2");
        Steer("SteerX", 0);
        Steer("SteerY", -1);
        Do("wait 4");
        Steer("SteerY", 0);
        Do("wait 2");
    }
};

TEST_F(TownSessionTest, ANewCompanyStartsInThePickupWithCoinsThatBuyNoVehicle) {
    Do("company Works");
    EXPECT_EQ(DrivenVehicle().vehicleObject->name, "Pickup");
    int cheapest = std::numeric_limits<int>::max();
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles))
        if (model->coinPrice > 0) cheapest = std::min(cheapest, model->coinPrice); // Rentals and grants are free.
    EXPECT_GT(Coins(), 0);
    EXPECT_LT(Coins(), cheapest);
    // Each vehicle of the level knows its model, by which its record is found again.
    for (const Ref<Vehicle> vehicle : Session().vehiclesList) EXPECT_TRUE(vehicle->vehicleObject);
}

TEST_F(TownSessionTest, TheFirstVehicleDrivesOffTurnsAndStops) {
    Do("company Works");
    Vehicle& pickup = DrivenVehicle();
    const Vec3 parked = pickup.transform().position();
    const float heading = pickup.transform().euler().y;
    DriveOffAndStop();
    EXPECT_GT(Distance(pickup.transform().position(), parked), 15) << "It pulls away briskly.";
    EXPECT_GT(std::abs(DeltaAngle(heading, pickup.transform().euler().y)), 20) << "It turns when steered.";
    EXPECT_LT(Length(pickup._rigidbody->velocity()), 0.1f) << "It stands when braked and left.";
    EXPECT_GT(Dot(pickup.transform().up(), kUp), CosDeg(5));
}

TEST_F(TownSessionTest, OneSeedAndOneInputGiveOneHash) {
    int runs = 0;
    const auto play = [&](float steer) {
        Do("company Works");
        Steer("SteerY", 1);
        Steer("SteerX", steer);
        Do("wait 4");
        const std::string hash = HashOf(Do("state"));
        // The next run starts afresh, in a data folder of its own.
        const std::filesystem::path folder = std::filesystem::path(dataDir.path()) / std::to_string(++runs);
        std::filesystem::create_directories(folder);
        running.reset();
        running.emplace(Driver::Settings{.dataDir = folder.string()});
        return hash;
    };
    const std::string first = play(0.5f);
    EXPECT_EQ(play(0.5f), first);
    EXPECT_NE(play(-0.5f), first) << "The hash sees where the bodies are.";
}

TEST_F(TownSessionTest, EveryOwnedVehicleStandsWhereItStoodAfterSaveAndResume) {
    Do("company Works");
    DriveOffAndStop();
    Do("drive CompactExcavator");
    const Vec3 dug = DrivenVehicle().transform().position();
    // Its one stick drives both tracks.
    Steer("SteerY", 1);
    Steer("SteerX", 0.5f);
    Do("wait 3");
    Steer("SteerY", 0);
    Steer("SteerX", 0);
    Do("wait 3");
    ASSERT_GT(Distance(DrivenVehicle().transform().position(), dug), 2) << "The excavator has moved off its spot.";
    const std::map<std::string, Pose> before = OwnedPoses();
    ASSERT_GE(before.size(), 4u);

    SaveAndRestart();
    const std::map<std::string, Pose> after = OwnedPoses();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, pose] : before) {
        ASSERT_TRUE(after.contains(name)) << name;
        EXPECT_THAT(after.at(name).position, IsNear(pose.position, 0.3f)) << name;
        EXPECT_GT(Dot(after.at(name).rotation * kForward, pose.rotation * kForward), CosDeg(3)) << name;
    }
    EXPECT_EQ(DrivenVehicle().vehicleObject->name, "CompactExcavator") << "It resumes in the vehicle that was driven.";
}

TEST_F(TownSessionTest, GoingToTheMenuAndBackLeaksNeitherObjectsNorListeners) {
    Do("company Works\nsave");
    const auto leaveAndCome = [this] {
        UIPause::GoToMenu();
        Do("resume");
    };
    leaveAndCome(); // The first return may make what lasts from then on.
    const int objects = PerApp<Lifecycle>().objectCount(), listeners = LastingListeners();
    for (int round = 0; round < 10; ++round) leaveAndCome();
    EXPECT_EQ(PerApp<Lifecycle>().objectCount(), objects);
    EXPECT_EQ(LastingListeners(), listeners);
}

TEST_F(TownSessionTest, AVehicleWithANonFinitePoseOrBelowTheWorldComesBack) {
    Do("company Works");
    Vehicle& pickup = DrivenVehicle();
    const struct {
        const char* name;
        Vec3 position;
    } cases[]{{"NotFinite", {std::numeric_limits<float>::quiet_NaN(), 60, 2500}},
              {"FarOutside", {7000, 60, 2500}},
              {"InTheKillzone", {4400, 30, 2500}}};
    for (const auto& lost : cases) {
        pickup.transform().SetPosition(lost.position);
        Do("wait 3");
        const Vec3 at = pickup.transform().position();
        EXPECT_TRUE(IsFinite(at)) << lost.name;
        EXPECT_GT(at.y, 50) << lost.name;
        EXPECT_LT(at.y, 60) << lost.name;
        EXPECT_TRUE(at.x > 3980 && at.x < 5640 && at.z > 1877 && at.z < 3530) << lost.name << " in the town";
    }
}

TEST_F(TownSessionTest, AnOverturnedVehicleIsSetUprightOnTheRoad) {
    Do("company Works");
    Vehicle& pickup = DrivenVehicle();
    DriveOffAndStop();
    const Vec3 at = pickup.transform().position();
    pickup.transform().SetPose({at + Vec3{0, 1, 0}, Quat::Euler(0, 30, 180)});
    Do("wait 2");
    ASSERT_LT(Dot(pickup.transform().up(), kUp), 0) << "It lies on its roof.";

    ASSERT_TRUE(pickup.ResetVehicleToNearestRoadPoint());
    Do("wait 2");
    EXPECT_GT(Dot(pickup.transform().up(), kUp), CosDeg(5));
    const Ref<QLNode> node = QLRoadManager::GetInstance()->GetClosestNode(pickup.transform().position());
    ASSERT_TRUE(node);
    EXPECT_LT(Distance(node->transform().position(), pickup.transform().position()), 30);
}

} // namespace
} // namespace bw::driver
