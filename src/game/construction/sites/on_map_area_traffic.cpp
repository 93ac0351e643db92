#include "game/construction/sites/on_map_area.h"

#include "engine/scene/find.h"
#include "game/roads/graph/ql_node.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/ai_control_manager.h"
#include "game/roads/traffic/ql_ai_pool_manager.h"
#include "game/roads/traffic/ql_ai_spawn_zone.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"

#include <deque>

// While its building runs, a site keeps traffic away: no cars appear near it and the roads around it are closed.
namespace bw {

namespace {

constexpr int kCrossingRoads = 3; ///< A node joining so many others is a crossing.

float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

/// Takes every car off the road, back into the pool.
void ParkAllTraffic() {
    const Ref<AiControlManager> scheduler = AiControlManager::GetInstance();
    if (!scheduler) return;
    const Ref<QLAIPoolManager> pool = QLAIPoolManager::GetInstance();
    // Switching a driver off takes it off the scheduler's list, so walk a copy.
    for (const Ref<VehicleAIControlHigh> driver : RefList<VehicleAIControlHigh>(scheduler->GetAIVehicle())) {
        if (!driver) continue;
        if (pool) pool->SetItem(driver->object());
        driver->SetActive(false);
    }
}

/// Opens or closes the lanes that end at a node and the routes that leave them. What the level began with closed
/// stays closed.
class RoadAccessWalk {
public:
    RoadAccessWalk(QLRoadManager& roads, bool open) : roads_(roads), open_(open) {}

    void Run(const RefList<QLNode>& near) {
        for (const Ref<QLNode> node : near) {
            if (!node || node->disabledOnAwake) continue;
            SetNode(*node);
            for (const Ref<QLNode> next : node->connectedNodes)
                if (next && !Contains(queue_, next)) queue_.push_back(next);
        }
        while (!queue_.empty()) {
            const Ref<QLNode> node = queue_.front();
            queue_.pop_front();
            // A node reached twice is walked once, or a grid of streets would be walked over and over.
            if (!node || node->disabledOnAwake || visited_.Contains(node)) continue;
            SetNode(*node);
            for (const Ref<QLNode> next : node->connectedNodes)
                if (next && !visited_.Contains(next)) Reach(*next);
        }
    }

private:
    void SetNode(QLNode& node) {
        node.isAIEnabled = open_;
        for (const int index : node.navPoints) {
            NavigationPoint& lane = roads_.points[index];
            if (!lane.disabledOnAwake) lane.isAIEnabled = open_;
            for (NavigationRoute& route : lane.next)
                if (!route.disabledOnAwake) route.isAIEnabled = open_;
        }
        visited_.Add(node);
    }

    void Reach(QLNode& node) {
        if (Count(node.connectedNodes) < kCrossingRoads) queue_.push_back(node);
        else {
            // A closure stops at a crossing that still joins two open roads, which traffic may go on using.
            if (open_ || OpenTwoWayRoads(node) <= 1) queue_.push_back(node);
            ReworkCrossing(node);
        }
    }

    int OpenTwoWayRoads(const QLNode& crossing) const {
        return int(std::ranges::count_if(crossing.connectedNodes, [&](Ref<QLNode> other) {
            return other && other->isAIEnabled && !crossing.ConnectedByOneWay(other);
        }));
    }

    /// A way across the crossing is open exactly when the lane that it leads out to is.
    void ReworkCrossing(const QLNode& crossing) {
        for (const int index : crossing.navPoints) {
            NavigationPoint& lane = roads_.points[index];
            if (lane.next.empty()) continue;
            lane.isAIEnabled = false;
            for (NavigationRoute& route : lane.next) {
                if (!HasIndex(roads_.points, route.toPointIndex)) continue;
                const NavigationPoint& target = roads_.points[route.toPointIndex];
                if (target.disabledOnAwake) continue;
                route.isAIEnabled = target.isAIEnabled;
                if (IsLaneOf(crossing, route.toPointIndex) && !target.next.empty() &&
                    HasIndex(roads_.points, target.next.front().toPointIndex))
                    route.isAIEnabled = roads_.points[target.next.front().toPointIndex].isAIEnabled;
            }
        }
    }

    static bool IsLaneOf(const QLNode& node, int index) {
        return std::ranges::any_of(node.navPoints, [index](int each) { return each == index; });
    }

    QLRoadManager& roads_;
    bool open_;
    std::deque<Ref<QLNode>> queue_;
    RefSet<QLNode> visited_;
};

} // namespace

void OnMapArea::DisableAISpawn() {
    // A second start replaces the first, which must not leave its spawn points closed for good.
    if (excludesTraffic_) ReopenSpawnPoints();
    excludesTraffic_ = true;
    CloseSpawnPoints();
    ParkAllTraffic();
    SetAIAccess(false);
}

void OnMapArea::EnableAISpawn() {
    if (!excludesTraffic_) return;
    excludesTraffic_ = false;
    ReopenSpawnPoints();
    SetAIAccess(true);
    // Opening passes every crossing, so it has opened the roads around the other running sites too. The session's
    // list of sites is taken at load, and misses a lot bought or placed since.
    for (const Ref<OnMapArea> site : FindAll<OnMapArea>(Inactive::Include))
        if (site != this && site->excludesTraffic_) site->SetAIAccess(false);
}

void OnMapArea::CloseSpawnPoints() {
    disabledAISpawnPoints_.clear();
    const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
    if (!roads) return;
    const Vec3 site = transform().position();
    for (const Ref<QlAiSpawnZone> zone : roads->spawnZones) {
        if (!zone) continue;
        for (int i = 0; i < Count(zone->spawnPoints); ++i) {
            QlAiSpawnZone::SpawnPoint& point = zone->spawnPoints[i];
            if (GroundDistance(point.position, site) >= 2 * maxAISpawnDisableDistance) continue;
            ++point.disableCounter;
            disabledAISpawnPoints_.push_back({zone, i});
        }
    }
}

void OnMapArea::ReopenSpawnPoints() {
    for (const ClosedSpawnPoint& closed : disabledAISpawnPoints_)
        if (closed.zone && HasIndex(closed.zone->spawnPoints, closed.index))
            if (int& count = closed.zone->spawnPoints[closed.index].disableCounter; count > 0) --count;
    disabledAISpawnPoints_.clear();
}

void OnMapArea::SetAIAccess(bool canEnter) {
    const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
    if (!roads) return;
    RoadAccessWalk(*roads, canEnter).Run(roads->GetNodesInRadious(transform().position(), aiDeactivationRadious));
}

} // namespace bw
