// Playing a company in the town: the first vehicle, driving it, leaving and coming back.
#include "play/play_test.h"

#include "content/fleet/wheeled_vehicle.h"
#include "engine/core/event.h"
#include "engine/core/per_app.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event.h"
#include "game/session/game_controller.h"
#include "game/ui/startup/ui_pause.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "game/vehicles/vehicle.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <span>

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

/// A point of a route through the town, and how fast to pass it.
struct Waypoint {
    Vec2 at;     ///< x and z.
    float speed; ///< m/s.
};

/// Out of the base's gate, once round its block on the streets that bound it, and back in through the gate.
constexpr Waypoint kRoundTheBlock[] = {
    {{4385, 2505}, 4}, {{4402, 2522}, 4}, {{4402, 2575}, 9}, {{4388, 2591}, 4}, {{4255, 2591}, 9},
    {{4239, 2576}, 4}, {{4239, 2445}, 9}, {{4254, 2429}, 4}, {{4386, 2429}, 9}, {{4401, 2444}, 4},
    {{4401, 2488}, 6}, {{4386, 2504}, 3}, {{4362, 2506}, 3},
};

/// Degrees about the vertical, 0 along +z and positive to the right, as the wheel turns.
float HeadingTowards(Vec3 from, Vec2 to) { return Atan2Deg(to.x - from.x, to.y - from.z); }

class TownSessionTest : public PlayTest {
protected:
    /// Follows the route with the wheel and the pedals, as a player would, a tenth of a second at a time. Answers how
    /// upright the vehicle stayed at its worst, as the cosine of its lean; fails when the route takes too long.
    float Follow(Vehicle& vehicle, std::span<const Waypoint> route, float seconds) {
        float leastUpright = 1, time = 0;
        std::size_t next = 0;
        while (next < route.size()) {
            if (time > seconds) {
                ADD_FAILURE() << "The route took too long; point " << next << " not reached.";
                return leastUpright;
            }
            const Vec3 at = vehicle.transform().position();
            const Waypoint& target = route[next];
            if (Distance(Vec2{at.x, at.z}, target.at) < 6) {
                ++next;
                continue;
            }
            time += 0.1f;
            const float error = DeltaAngle(vehicle.transform().euler().y, HeadingTowards(at, target.at));
            const float speed = vehicle.controller->speed();
            Steer("SteerX", Clamp(error / 25, -1.0f, 1.0f));
            Steer("SteerY", speed < target.speed ? 1.0f : speed > target.speed + 1.5f ? -0.6f : 0.0f);
            game.Tick(Time::kTicksPerSecond / 10);
            leastUpright = std::min(leastUpright, Dot(vehicle.transform().up(), kUp));
        }
        return leastUpright;
    }

    /// The gear lever's two places.
    static void ShiftGear(Vehicle& vehicle, bool reverse) { vehicle.Get<VehicleStandardInput>()->reverse = reverse; }

    void Brake(float seconds) {
        Steer("SteerX", 0);
        Steer("SteerY", -1);
        Do(fmt::format("wait {}", seconds));
        Steer("SteerY", 0);
    }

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
    // Each vehicle, parked in the level or bought, knows its model, by which its record is found again.
    Do("grant vehicle BoxTruck");
    EXPECT_TRUE(Session().HasVehicle(VehicleModel("BoxTruck")));
    for (const Ref<Vehicle> vehicle : Session().vehiclesList) EXPECT_TRUE(vehicle->vehicleObject);
    EXPECT_EQ(Company().vehicles.size(), Session().ownedVehicles.size());
}

TEST_F(TownSessionTest, TheFirstVehicleGoesRoundTheBlockAndParksAgain) {
    Do("company Works");
    Vehicle& pickup = DrivenVehicle();
    EXPECT_GT(Follow(pickup, kRoundTheBlock, 180), CosDeg(10)) << "It leans too far in an ordinary corner.";
    Brake(3);
    EXPECT_LT(std::abs(pickup.controller->speed()), 0.1f);

    // Backs into the middle of the yard, brakes and is left standing.
    const Vec3 stopped = pickup.transform().position();
    ShiftGear(pickup, true);
    Steer("SteerY", 1);
    Do("wait 3");
    Brake(3);
    ShiftGear(pickup, false);
    const Vec3 parked = pickup.transform().position();
    EXPECT_GT(Distance(parked, stopped), 3);
    EXPECT_LT(Dot(parked - stopped, pickup.transform().forward()), 0) << "It went backwards, away from where it faces.";
    Do("wait 10");
    EXPECT_THAT(pickup.transform().position(), IsNear(parked, 0.05f)) << "It stands still when left.";
    const Vec3 base{4346, 55, 2506};
    EXPECT_LT(std::abs(parked.x - base.x), 40);
    EXPECT_LT(std::abs(parked.z - base.z), 42);
}

TEST_F(TownSessionTest, TheExcavatorDrivesStraightAndPivotsOnItsTracks) {
    Do("company Works\ndrive CompactExcavator");
    Vehicle& excavator = DrivenVehicle();
    const Vec3 start = excavator.transform().position(), ahead = excavator.transform().forward();
    const float heading = excavator.transform().euler().y;
    Steer("SteerY", 1);
    Do("wait 4");
    Steer("SteerY", 0);
    Do("wait 1");
    const Vec3 travelled = excavator.transform().position() - start;
    EXPECT_GT(Dot(travelled, ahead), 4);
    EXPECT_LT(Length(travelled - ahead * Dot(travelled, ahead)), 0.3f) << "It drifts off its line.";
    EXPECT_LT(std::abs(DeltaAngle(heading, excavator.transform().euler().y)), 2);

    const Vec3 pivot = excavator.transform().position();
    const float before = excavator.transform().euler().y;
    Steer("SteerX", 1);
    Do("wait 2");
    Steer("SteerX", 0);
    Do("wait 1");
    EXPECT_GT(std::abs(DeltaAngle(before, excavator.transform().euler().y)), 30);
    EXPECT_LT(Distance(excavator.transform().position(), pivot), 1) << "It turns on the spot.";
    EXPECT_GT(Dot(excavator.transform().up(), kUp), CosDeg(5));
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
    for (const char* name : {"Pickup", "CompactExcavator"}) {
        SCOPED_TRACE(name);
        Do(fmt::format("drive {}", name));
        Vehicle& vehicle = DrivenVehicle();
        const Vec3 at = vehicle.transform().position();
        vehicle.transform().SetPose({at + Vec3{0, 1.5f, 0}, Quat::Euler(0, 30, 180)});
        Do("wait 2");
        ASSERT_LT(Dot(vehicle.transform().up(), kUp), 0) << "It lies on its roof.";

        ASSERT_TRUE(vehicle.ResetVehicleToNearestRoadPoint());
        Do("wait 2");
        const Vec3 righted = vehicle.transform().position();
        EXPECT_GT(Dot(vehicle.transform().up(), kUp), CosDeg(5));
        EXPECT_NEAR(righted.y - fleet::kPivotHeight, 55, 0.2f) << "It stands on the road, not in it or above it.";
        const Ref<QLNode> node = QLRoadManager::GetInstance()->GetClosestNode(righted);
        ASSERT_TRUE(node);
        EXPECT_LT(Distance(node->transform().position(), righted), 30);
        EXPECT_LT(Length(vehicle._rigidbody->velocity()), 0.1f);
    }
}

} // namespace
} // namespace bw::driver
