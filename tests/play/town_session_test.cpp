// Playing a company in the town: the first vehicle, driving it, leaving and coming back.
#include "play/play_test.h"

#include "content/fleet/wheeled_vehicle.h"
#include "engine/core/event.h"
#include "engine/core/per_app.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/events/ql_event.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/vehicle.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

namespace bw::driver {
namespace {

using nlohmann::json;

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

/// Out of the base's gate, once round its block on the streets that bound it, keeping to the right-hand lane and
/// turning wide through each crossing, and back in through the gate.
constexpr Waypoint kRoundTheBlock[] = {
    {{4385, 2505}, 4},    {{4402, 2522}, 4},    {{4402, 2582}, 9},    {{4394, 2592.5f}, 4}, {{4250, 2592.5f}, 9},
    {{4237.5f, 2582}, 4}, {{4237.5f, 2440}, 9}, {{4248, 2427.5f}, 4}, {{4390, 2427.5f}, 9}, {{4402.5f, 2440}, 4},
    {{4402.5f, 2488}, 6}, {{4386, 2504}, 3},    {{4362, 2506}, 3},
};

/// Whether the town's traffic stands in the way within the distance that the vehicle needs to stop.
bool CarAhead(const Vehicle& vehicle, float speed) {
    const Vec3 bumper = vehicle.transform().position() + kUp * 0.3f; // Below the roof of the lowest car.
    const float reach = 6 + 1.5f * std::max(speed, 0.0f);
    return Physics::Raycast(bumper, vehicle.transform().forward(), reach, LayerMask{layers::kTraffic}, Triggers::Ignore)
        .has_value();
}

/// Degrees about the vertical, 0 along +z and positive to the right, as the wheel turns.
float HeadingTowards(Vec3 from, Vec2 to) { return Atan2Deg(to.x - from.x, to.y - from.z); }

class TownSessionTest : public PlayTest {
protected:
    /// Follows the route with the wheel and the pedals, as a player would, a tenth of a second at a time. Answers how
    /// upright the vehicle stayed at its worst, as the cosine of its lean; fails when the route takes too long.
    float Follow(Vehicle& vehicle, std::span<const Waypoint> route, float seconds) {
        float leastUpright = 1, time = 0, waited = 0, heading = vehicle.transform().euler().y;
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
            time += kStep;
            // Steering takes a moment to come on and off, so the key is let go ahead of the line, as a driver does.
            const float now = vehicle.transform().euler().y, turning = DeltaAngle(heading, now) / kStep;
            heading = now;
            const float error = DeltaAngle(now, HeadingTowards(at, target.at)) - turning * kSteeringLag;
            const float speed = vehicle.controller->speed();
            // A car ahead is waited for a while, as a driver would, and then passed.
            waited = CarAhead(vehicle, speed) ? waited + kStep : 0;
            const bool blocked = waited > 0 && waited < kMostWait;
            Hold("D", error > kOnCourse);
            Hold("A", error < -kOnCourse);
            Hold("W", speed < target.speed && !blocked);
            Hold("S", speed > target.speed + 1.5f || (blocked && speed > 0.5f));
            game.Tick(RoundToInt(kStep * Time::kTicksPerSecond));
            leastUpright = std::min(leastUpright, Dot(vehicle.transform().up(), kUp));
            fmt::print("t {:.1f} next {} at {:.1f} {:.1f} v {:.1f} err {:.0f} w {:.1f}\n", time, next, at.x, at.z,
                       speed, error, waited);
        }
        ReleaseKeys();
        return leastUpright;
    }

    /// Keeps a key down or up, as a finger would: it goes down and comes up once, however often it is asked for.
    void Hold(std::string_view key, bool down) {
        if (held_.contains(key) == down) return;
        Do(fmt::format("key {} {}", down ? "down" : "up", key));
        if (down) held_.emplace(key);
        else held_.erase(held_.find(key));
    }
    void ReleaseKeys() {
        for (const std::string& key : std::set(held_)) Hold(key, false);
    }
    /// Holds the keys together for that long, then lets them go.
    void Press(std::initializer_list<std::string_view> keys, float seconds) {
        for (const std::string_view key : keys) Hold(key, true);
        Do(fmt::format("wait {}", seconds));
        ReleaseKeys();
    }

    /// Pulls away from the parking spot, turns right and stops: a few seconds of the pedals and the wheel.
    void DriveOffAndStop() {
        Press({"W"}, 3);
        Press({"W", "D"}, 1.5f);
        Press({"S"}, 4);
        Do("wait 2");
    }

private:
    static constexpr float kOnCourse = 3;       ///< Degrees off the way to the next point that need no steering.
    static constexpr float kStep = 0.1f;        ///< Seconds between looks at the road.
    static constexpr float kSteeringLag = 0.4f; ///< Seconds.
    static constexpr float kMostWait = 5;       ///< Seconds behind a car that does not move on.

    std::set<std::string, std::less<>> held_;
};

TEST_F(TownSessionTest, ANewCompanyStartsInThePickupWithCoinsThatBuyNoVehicle) {
    Do("company Works");
    EXPECT_EQ(DrivenVehicle().vehicleObject->name, "Pickup");
    int cheapest = std::numeric_limits<int>::max();
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles))
        if (model->coinPrice > 0) cheapest = std::min(cheapest, model->coinPrice); // Rentals and grants are free.
    EXPECT_GT(Coins(), 0);
    EXPECT_LT(Coins(), cheapest);
}

TEST_F(TownSessionTest, ABoughtVehicleParksInAFreeSpotAndEveryVehicleKnowsItsModel) {
    Do("company Works");
    // Each vehicle, parked in the level or bought, knows its model, by which its record is found again.
    Do("grant vehicle BoxTruck");
    EXPECT_TRUE(Session().HasVehicle(VehicleModel("BoxTruck")));
    // It is parked in a free spot at the base, on the ground and clear of the vehicles parked there already.
    const Vec3 delivered = VehicleNamed("BoxTruck").transform().position();
    EXPECT_NEAR(delivered.y - fleet::kPivotHeight, 55, 0.2f);
    for (const Ref<Vehicle> other : Session().vehiclesList) {
        if (other->vehicleObject->name == "BoxTruck") continue;
        EXPECT_GT(Distance(other->transform().position(), delivered), 3) << other->vehicleObject->name;
    }
    for (const Ref<Vehicle> vehicle : Session().vehiclesList) EXPECT_TRUE(vehicle->vehicleObject);
    EXPECT_EQ(Company().vehicles.size(), Session().ownedVehicles.size());
}

TEST_F(TownSessionTest, TheFirstVehicleGoesRoundTheBlockAndParksAgain) {
    Do("company Works");
    Vehicle& pickup = DrivenVehicle();
    EXPECT_GT(Follow(pickup, kRoundTheBlock, 180), CosDeg(10)) << "It leans too far in an ordinary corner.";
    Press({"S"}, 3);
    EXPECT_LT(std::abs(pickup.controller->speed()), 0.1f);

    // Backs into the middle of the yard on the reverse gear, brakes and is left standing.
    const Vec3 stopped = pickup.transform().position();
    Do("key press R");
    Press({"W"}, 3);
    Press({"S"}, 3);
    Do("key press R");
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
    Press({"W"}, 4);
    Do("wait 1");
    const Vec3 travelled = excavator.transform().position() - start;
    EXPECT_GT(Dot(travelled, ahead), 4);
    EXPECT_LT(Length(travelled - ahead * Dot(travelled, ahead)), 0.3f) << "It drifts off its line.";
    EXPECT_LT(std::abs(DeltaAngle(heading, excavator.transform().euler().y)), 2);

    const Vec3 pivot = excavator.transform().position();
    const float before = excavator.transform().euler().y;
    Press({"D"}, 2);
    Do("wait 1");
    EXPECT_GT(DeltaAngle(before, excavator.transform().euler().y), 30) << "It turns to the right when steered so.";
    EXPECT_LT(Distance(excavator.transform().position(), pivot), 1) << "It turns on the spot.";
    EXPECT_GT(Dot(excavator.transform().up(), kUp), CosDeg(5));
}

TEST_F(TownSessionTest, OneSeedAndOneInputGiveOneHash) {
    int runs = 0;
    const auto play = [&](std::string_view steer) {
        Do("company Works");
        Press({"W", steer}, 4);
        std::string hash = HashOf(Do("state"));
        // The next run starts afresh, in a data folder of its own.
        const std::filesystem::path folder = std::filesystem::path(dataDir.path()) / std::to_string(++runs);
        std::filesystem::create_directories(folder);
        running.reset();
        running.emplace(Driver::Settings{.dataDir = folder.string()});
        return hash;
    };
    const std::string first = play("D");
    EXPECT_EQ(play("D"), first);
    EXPECT_NE(play("A"), first) << "The hash sees where the bodies are.";
}

TEST_F(TownSessionTest, EveryOwnedVehicleStandsWhereItStoodAfterSaveAndResume) {
    Do("company Works");
    DriveOffAndStop();
    Do("drive CompactExcavator");
    const Vec3 dug = DrivenVehicle().transform().position();
    Press({"W"}, 3);
    Press({"D"}, 1);
    Do("wait 2");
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

TEST_F(TownSessionTest, GoingToTheMenuAndBackByThePausePanelLeaksNeitherObjectsNorListeners) {
    Do("company Works");
    int round = 0;
    // Out by the pause panel's buttons, with a save and without one in turn, and back in by the company's Play.
    const auto leaveAndCome = [&] {
        Do("tap PauseButton\nwait 0.5");
        Do(round++ % 2 == 0 ? "tap Actions/SaveAndExit" : "tap Actions/Menu");
        ASSERT_TRUE(game.WaitUntil([] { return Scenes::Find(SceneNames::kMenu) && !IsInTown(); }, 30));
        Do("tap Line/Play");
        ASSERT_TRUE(game.WaitUntil(IsInTown, 90));
        Do("wait 1");
    };
    leaveAndCome(); // The first return may make what lasts from then on.
    leaveAndCome();
    const int objects = PerApp<Lifecycle>().objectCount(), listeners = LastingListeners();
    for (int i = 0; i < 10; ++i) leaveAndCome();
    EXPECT_EQ(PerApp<Lifecycle>().objectCount(), objects);
    EXPECT_EQ(LastingListeners(), listeners);
    EXPECT_EQ(game.shortcuts, 1) << "only the company's founding is not played";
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
