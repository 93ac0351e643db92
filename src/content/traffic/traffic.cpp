#include "content/traffic/traffic.h"

#include "content/town/layout.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/ql_ai_spawn_zone.h"

#include <cmath>

namespace bw::traffic {
namespace {

constexpr int kZonesAcross = 5;        ///< The town is cut into so many zones each way.
constexpr int kCarsPerZone = 12;       ///< At the highest quality.
constexpr int kCarsPerShape = (2 * kCarsPerZone + 3) / 4; ///< A zone just left keeps its cars a while: twice a zone's.
constexpr float kZoneReach = 100;      ///< Metres beyond its edge from which a zone may still place cars.
/// A car switches on only where it finds a lane end ahead, so it starts on a straight stretch this far before one.
constexpr float kSpawnBeforeEnd = 22, kShortestLane = 40;
/// What makes a spawn point taken: never the ground, or no sphere would ever be free.
constexpr LayerMask kTakenBy{layers::kVehicle, layers::kTraffic, layers::kTrailer, layers::kProduct, layers::kTool};
constexpr LayerMask kHides{layers::kGround, layers::kBuilding, layers::kBigObjects, layers::kDefault};

struct Spot {
    Vec3 position, forward;
};

/// A point on every lane long enough, on its straight run towards the crossroad it arrives at.
std::vector<Spot> SpawnSpots(const QLRoadManager& roads) {
    std::vector<Spot> spots;
    for (const NavigationPoint& from : roads.points) {
        if (from.navigationType != LaneEnd::OUT) continue;
        for (const NavigationRoute& route : from.next) {
            if (route.navigationType == NavigationType::NONE || !route.bezier) continue;
            const std::vector<Vec3>& samples = route.bezier->points;
            if (samples.size() < 2 || Distance(from.position, route.to) < kShortestLane) continue;
            // Walk back from the lane's end to the sample that lies far enough before it.
            for (int i = Count(samples) - 2; i >= 0; --i) {
                if (Distance(samples[i], route.to) < kSpawnBeforeEnd) continue;
                const Vec3 ahead = (samples[i + 1] - samples[i]).WithY(0);
                if (Length(ahead) > 1e-3f) spots.push_back({samples[i], Normalized(ahead)});
                break;
            }
        }
    }
    return spots;
}

void BuildPool(Scene& scene) {
    Object& root = scene.Root("AIPool").Hidden();
    root.Add<QLAIPoolManager>();
    for (int copy = 0; copy < kCarsPerShape; ++copy)
        for (const models::traffic::CarFrame& shape : models::traffic::Shapes())
            TrafficCar(shape).Instantiate(root).SetActive(false);
    root.SetActive(true);
}

void BuildZones(Scene& scene, QLRoadManager& roads, const Rect& playable) {
    const std::vector<Spot> spots = SpawnSpots(roads);
    Object& root = scene.Root("TrafficZones");
    const Vec2 size = playable.size() / float(kZonesAcross);
    for (int row = 0; row < kZonesAcross; ++row) {
        for (int column = 0; column < kZonesAcross; ++column) {
            const Vec2 middle = playable.min() + size * Vec2{float(column) + 0.5f, float(row) + 0.5f};
            Object& object = root.Child("Zone").At({middle.x, town::kLaneHeight, middle.y}).Hidden();
            auto& zone = object.Add<QlAiSpawnZone>();
            zone.size = size;
            zone.maxCarCount = kCarsPerZone;
            zone.yPosition = town::kLaneHeight;
            zone.collisionCheckLayers = kTakenBy;
            zone.occlusionCheckLayers = kHides;
            for (const Spot& spot : spots) {
                const float dx = std::abs(spot.position.x - middle.x), dz = std::abs(spot.position.z - middle.y);
                if (dx > size.x / 2 + kZoneReach || dz > size.y / 2 + kZoneReach) continue;
                auto& point = zone.spawnPoints.emplace_back();
                point.position = spot.position;
                point.forward = spot.forward;
            }
            object.SetActive(true);
            roads.spawnZones.emplace_back(zone);
        }
    }
}

} // namespace

void BuildTraffic(Scene& scene, QLRoadManager& roads, const Rect& playable) {
    scene.Root("AIControl").Add<AiControlManager>();
    BuildPool(scene);
    BuildZones(scene, roads, playable);
}

} // namespace bw::traffic
