// Half an hour of the town's traffic around a player who parks on a lane at one place after another, and then drives
// on a little: what a watcher would notice going wrong.
#include "content/town/layout.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "engine/scene/find.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace bw::driver {
namespace {

constexpr float kSampleSeconds = 0.25f;
constexpr float kParkedSeconds = 240, kBrakingSeconds = 4, kWatchedOnSeconds = 20;
constexpr float kDrivenOn = 12; ///< Metres the player drives on before it brakes.
constexpr float kSecondsAPlace = 600;
constexpr float kStuckSeconds = 120; ///< On a free road; a queue at the lights clears within two cycles.
constexpr float kLaneReach = 2;      ///< Metres from the middle of a lane.
constexpr float kQueueGap = 25;      ///< Metres between the pivots of cars that wait one behind the other.
constexpr float kQueueFront = 40;    ///< Metres behind the player.
constexpr float kFarthestStep = 6;   ///< Metres a car may cover between two samples.
constexpr float kOverTheLine = 0.1f; ///< Metres past a lane's end that count as having gone on.
constexpr float kOverlap = 1.5f;     ///< Metres between two cars' pivots, which their bodies would not allow.

std::string Where(Vec3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); }

/// A lane end with lights, and the way that traffic arrives at it.
struct Stop {
    const NavigationPoint* point;
    Vec3 arriving;
    RoadLightColor before = RoadLightColor::GREEN; ///< At the last sample.
};

/// What was last seen of a car.
struct Seen {
    Vec3 position;
    float movedAt = 0; ///< Game seconds when it last was a metre from where it had stood.
    Vec3 stoodAt;
    float freeSince = 0; ///< Game seconds since when it has neither moved nor waited for the player.
};

class TrafficPlayTest : public PlayTest {
protected:
    void SetUp() override {
        Do("company Acme\nwait 1");
        const QLRoadManager& roads = *QLRoadManager::GetInstance();
        for (const NavigationPoint& point : roads.points) {
            if (point.hasLights && point.navigationType == LaneEnd::IN)
                stops.push_back({&point, Normalized(-point.direction.WithY(0))});
            for (const NavigationRoute& route : point.next)
                if (route.bezier) lanes.insert(lanes.end(), route.bezier->points.begin(), route.bezier->points.end());
        }
        cars = FindAll<VehicleAIControlHigh>(Inactive::Include);
        pool = QLAIPoolManager::GetInstance()->waiting() + Count(CarsOut());
    }

    RefList<VehicleAIControlHigh> CarsOut() const {
        RefList<VehicleAIControlHigh> out;
        for (const Ref<VehicleAIControlHigh>& car : cars)
            if (car->IsActive()) out.push_back(car);
        return out;
    }

    /// On the middle of the straight lane nearest to the place, facing along it.
    static Pose LaneNear(Vec2 place) {
        Pose best;
        float nearest = std::numeric_limits<float>::max();
        for (const NavigationPoint& point : QLRoadManager::GetInstance()->points)
            for (const NavigationRoute& route : point.next) {
                if (route.navigationType != NavigationType::STREIGHT || !route.bezier) continue;
                const std::vector<Vec3>& samples = route.bezier->points;
                for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
                    const float distance = Length(Vec2{samples[i].x - place.x, samples[i].z - place.y});
                    if (distance >= nearest) continue;
                    nearest = distance;
                    best = {samples[i], Quat::Look((samples[i + 1] - samples[i]).WithY(0))};
                }
            }
        return best;
    }

    float DistanceToLanes(Vec3 at) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec3 sample : lanes) nearest = std::min(nearest, Distance(sample.WithY(at.y), at));
        return nearest;
    }

    /// Runs the game for that long, looking at every car at each sample.
    void Watch(float seconds) {
        for (float t = 0; t < seconds; t += kSampleSeconds) {
            game.Wait(kSampleSeconds);
            clock += kSampleSeconds;
            Look();
        }
    }

    void Look() {
        const RefList<VehicleAIControlHigh> out = CarsOut();
        ASSERT_EQ(QLAIPoolManager::GetInstance()->waiting() + Count(out), pool) << "none is lost, at " << clock << " s";
        std::erase_if(seen, [&](const auto& entry) { return !entry.first->IsActive(); });
        const RefSet<VehicleAIControlHigh> queued = QueuedBehindThePlayer(out);
        const bool checkLanes = clock - lastLaneCheck > 5;
        for (const Ref<VehicleAIControlHigh>& car : out) {
            const Vec3 at = car->transform().position();
            ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
            EXPECT_GT(car->transform().up().y, 0.9f) << "upright, at " << clock << " s";
            EXPECT_NEAR(at.y, town::kLaneHeight, 0.5f) << "on its wheels on the road, at " << clock << " s";
            EXPECT_GT(Distance(at, DrivenVehicle().transform().position()), kOverlap)
                << "not into the player, at " << clock << " s";
            if (checkLanes) {
                EXPECT_LT(DistanceToLanes(at), kLaneReach) << "in its lane, at " << Where(at);
            }

            // A car taken back and put out again between two samples begins a new life.
            const auto [entry, isNew] = seen.try_emplace(car.get(), Seen{at, clock, at, clock});
            Seen& was = entry->second;
            if (Distance(at, was.position) > kFarthestStep) was = Seen{at, clock, at, clock};
            else if (!isNew) CheckLights(was.position, at);
            was.position = at;
            // Waiting for the player is no fault, however long it lasts; the time begins when the player leaves.
            if (Distance(at, was.stoodAt) > 1) was.movedAt = was.freeSince = clock, was.stoodAt = at;
            if (queued.Contains(car)) was.freeSince = clock;
            if (clock - was.freeSince > kStuckSeconds) {
                ADD_FAILURE() << "a car stands still at " << Where(at) << " since " << was.movedAt << " s";
                was.freeSince = clock;
            }
        }
        if (checkLanes) lastLaneCheck = clock;
        for (Stop& stop : stops) stop.before = stop.point->lightColor;
        for (std::size_t i = 0; i < out.size(); ++i)
            for (std::size_t j = i + 1; j < out.size(); ++j)
                EXPECT_GT(Distance(out[i]->transform().position(), out[j]->transform().position()), kOverlap)
                    << "two cars in one place at " << clock << " s";
    }

    /// Fails when a car has passed the end of a lane that was red at both samples: the yellow may turn red between.
    void CheckLights(Vec3 from, Vec3 to) const {
        for (const Stop& stop : stops) {
            const float before = Dot(from - stop.point->position, stop.arriving);
            const float after = Dot(to - stop.point->position, stop.arriving);
            const bool beside = Length((to - stop.point->position).WithY(0) - stop.arriving * after) < kLaneReach;
            const bool red = stop.before == RoadLightColor::RED && stop.point->lightColor == RoadLightColor::RED;
            // A car that stopped on the line itself, having reached it before the change, stays there.
            if (before < 0 && after > kOverTheLine && beside && red)
                ADD_FAILURE() << "a car ran a red light at " << Where(stop.point->position) << ", " << clock << " s";
        }
    }

    /// The cars of the queue that ends at the player: each close behind the player or another car of the queue, in
    /// its lane and heading its way.
    RefSet<VehicleAIControlHigh> QueuedBehindThePlayer(const RefList<VehicleAIControlHigh>& out) const {
        std::vector<const Transform*> heads{&DrivenVehicle().transform()};
        RefSet<VehicleAIControlHigh> queued;
        for (bool grew = true; grew;) {
            grew = false;
            for (const Ref<VehicleAIControlHigh>& car : out) {
                const Transform& body = car->transform();
                const bool follows = std::ranges::any_of(heads, [&](const Transform* head) {
                    const Vec3 offset = head->position() - body.position();
                    const float ahead = Dot(offset, body.forward()), aside = std::abs(Dot(offset, body.right()));
                    // Loosely, for a queue may go round a corner, where the car ahead stands well to one side.
                    return ahead > 0 && ahead < kQueueGap && aside < std::max(kLaneReach, 2 * ahead) &&
                           Dot(body.forward(), head->forward()) > 0.3f;
                });
                if (queued.Contains(car) || !follows) continue;
                queued.Add(car);
                heads.push_back(&body);
                grew = true;
            }
        }
        return queued;
    }

    /// The queue behind the player, of cars that have stood a while.
    RefList<VehicleAIControlHigh> WaitingForThePlayer() const {
        RefList<VehicleAIControlHigh> waiting;
        for (const Ref<VehicleAIControlHigh>& car : QueuedBehindThePlayer(CarsOut()).Alive())
            if (const auto entry = seen.find(car.get()); entry != seen.end() && clock - entry->second.movedAt > 2)
                waiting.push_back(car);
        return waiting;
    }

    RefList<VehicleAIControlHigh> cars;
    int pool = 0;
    std::vector<Stop> stops;
    std::vector<Vec3> lanes;
    std::map<const VehicleAIControlHigh*, Seen> seen;
    float clock = 0, lastLaneCheck = 0;
};

TEST_F(TrafficPlayTest, OverHalfAnHourAtThreePlacesCarsKeepTheirLanesStopAtRedWaitForThePlayerAndDriveOn) {
    // The avenue south of the market's lights, the street into the station's lights, and the quay road.
    const Vec2 places[] = {{4563, 2500}, {4330, 2590}, {4720, 2510}};
    // A truck, whose outline the cars' rays meet all round.
    shortcuts::GrantVehicle(game, "BoxTruck");
    shortcuts::Drive(game, "BoxTruck");
    int waitedForThePlayer = 0;
    for (const Vec2 place : places) {
        SCOPED_TRACE(fmt::format("at {} {}", place.x, place.y));
        const Pose lane = LaneNear(place);
        shortcuts::PlaceAt(game, lane.position.x, lane.position.z, lane.rotation.ToEuler().y);
        Watch(kParkedSeconds);
        const RefList<VehicleAIControlHigh> waiting = WaitingForThePlayer();
        const Vec3 parkedAt = DrivenVehicle().transform().position();
        std::vector<Vec3> standing;
        for (const Ref<VehicleAIControlHigh>& car : waiting) standing.push_back(car->transform().position());

        // A few metres on, short of the next crossroad, where the cars that waited line up again.
        const float leftAt = clock;
        hands.Key("W", true);
        while (Distance(DrivenVehicle().transform().position(), parkedAt) < kDrivenOn) Watch(kSampleSeconds);
        hands.Key("W", false);
        hands.Key("S", true);
        Watch(kBrakingSeconds);
        hands.Key("S", false);
        Watch(kWatchedOnSeconds);
        // The front of the queue moves up at once; its tail follows later, and the check for stuck cars sees to it.
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (!waiting[i]->IsActive() || Distance(standing[i], parkedAt) > kQueueFront) continue;
            EXPECT_GT(Distance(waiting[i]->transform().position(), standing[i]), 5)
                << "it goes on behind the player, from " << Where(standing[i]) << " to "
                << Where(waiting[i]->transform().position()) << "; the player from " << Where(parkedAt) << " to "
                << Where(DrivenVehicle().transform().position());
        }
        waitedForThePlayer += Count(waiting);
        Watch(kSecondsAPlace - kParkedSeconds - (clock - leftAt));
    }
    EXPECT_GT(waitedForThePlayer, 0) << "some car came up behind the parked player";
    EXPECT_GE(clock, 30 * 60);
}

/// A traffic car sees only by level rays at a fixed height over the road, so a machine whose outline at that height
/// lies inside its outline above or below (an open bed, a raised chassis, a bucket held out) is driven into before it
/// is seen, and pushed along the road.
TEST_F(TrafficPlayTest, TheCarsRaysMeetTheOutlineOfEveryMachineOfTheFleetFromEverySide) {
    constexpr float kReach = 15, kGiven = 0.5f; // Metres: the rays' start from the machine; how far inside it may meet.
    shortcuts::GrantFleet(game);
    game.Wait(2);
    // Every template of the fleet is among the machines looked at, whether the dealer sells it or not.
    for (const Template& machine : Resources::LoadAllTemplates(VehicleObject::kTemplateFolder)) {
        EXPECT_TRUE(std::ranges::any_of(Session().vehiclesList, [&](const Ref<Vehicle>& vehicle) {
            return vehicle && vehicle->vehicleObject && vehicle->vehicleObject->GetTemplate() == machine;
        })) << machine.name() << " is granted";
    }
    const LayerMask seen = cars.front()->collisionDetectionMask;
    const float carRays = town::kLaneHeight - town::kGroundHeight + cars.front()->frontRaycastPoint.y;
    // Each on its own on a lane of the avenue, since the yard sets some down over others, and back afterwards.
    const Pose alone = LaneNear({4563, 2500});
    for (const Ref<Vehicle>& vehicle : Session().vehiclesList) {
        const Transform& body = vehicle->transform();
        const Pose parked = body.pose();
        vehicle->MoveToPosition(alone.position, alone.rotation);
        game.Wait(1);
        const auto below = Physics::Raycast(body.position() + Vec3{0, 5, 0}, -kUp, 20, LayerMask{layers::kGround});
        const float ground = below ? below->point.y : town::kGroundHeight;
        // The first of the machine's own colliders along a level line at that height, if any.
        const auto meets = [&](Vec3 from, Vec3 direction, float height) -> std::optional<float> {
            std::optional<float> nearest;
            for (const RaycastHit& hit :
                 Physics::RaycastAll(from.WithY(ground + height), direction, 2 * kReach, seen, Triggers::Ignore))
                if (hit.collider->GetInParents<Vehicle>() == vehicle && (!nearest || hit.distance < *nearest))
                    nearest = hit.distance;
            return nearest;
        };
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 towards = Normalized(Quat::Yaw(yaw) * body.forward().WithY(0)), across{towards.z, 0, -towards.x};
            for (const float aside : {-0.5f, 0.0f, 0.5f}) {
                const Vec3 from = body.position() - towards * kReach + across * aside;
                std::optional<float> outline;
                for (float height = 0.3f; height < 3; height += 0.1f)
                    if (const auto at = meets(from, towards, height); at && (!outline || *at < *outline)) outline = at;
                if (!outline) continue;
                const auto atCarRays = meets(from, towards, carRays);
                EXPECT_TRUE(atCarRays && *atCarRays < *outline + kGiven)
                    << vehicle->object().name << " from " << yaw << " degrees round, " << aside
                    << " m aside: its outline " << *outline << " m off, at the cars' rays " << atCarRays.value_or(-1);
            }
        }
        vehicle->MoveToPosition(parked.position, parked.rotation);
    }
}

} // namespace
} // namespace bw::driver
