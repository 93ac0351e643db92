/*
 * Builds the town's road network alone, without the level round it, and checks that it is whole
 * and can be driven. `DistancesFrom` searches the baked graph itself, independently of the
 * manager's route search, and works on indices into `roads->points`; `IndexOf`, `NearestIndex` and
 * `LanesAtGate` turn points and places into such indices. The tests use them to show that each
 * lane can reach the others and that the first sites are near enough. The last two cases ask the
 * manager's own queries instead.
 */
#include "content/town/layout.h"
#include "content/town/road_network.h"
#include "engine/scene/scenes.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"
#include "support/engine_test.h"

#include <queue>
#include <ranges>

namespace bw {
namespace {

using town::Layout;
using town::Place;

/// Metres per second that a loaded truck averages through the town, corners and crossings included.
constexpr float kTruckSpeed = 12;
// At 12 m/s this allows 540 m of driving.
constexpr float kFirstDistrictSeconds = 45;
/// Metres from a place's gate to the lane that serves it.
constexpr float kFarthestGate = 45;

/// The town's roads, loaded as the level loads them.
class TownRoadsTest : public EngineTest {
protected:
    // The scene is defined by its builder just before it is loaded, and the manager is fetched
    // only after the first tick.
    TownRoadsTest() {
        Scenes::Define("Roads of the town", town::BuildRoadNetwork);
        Scenes::Load("Roads of the town");
        Tick();
        roads = QLRoadManager::GetInstance();
    }

    // Compares addresses, not values, so the argument must be an element of `roads->points`
    // itself. A copy would give the size of the list, which is no valid index.
    int IndexOf(const NavigationPoint& point) const {
        return int(std::ranges::find_if(roads->points, [&](const auto& each) { return &each == &point; }) -
                   roads->points.begin());
    }
    int NearestIndex(Vec3 position) const { return IndexOf(*roads->GetNearestPointDesperationMode(position)); }

    /// The lane points by which a vehicle leaves a place or arrives at it, whichever way it turns at the gate.
    std::vector<int> LanesAtGate(const Place& place) const {
        // Takes in the lanes of both directions, and stays empty where no road passes within 45 m.
        std::vector<int> near;
        for (const QLRoadManager::Point point : roads->GetPointsInRadious(place.Gate(), kFarthestGate))
            near.push_back(IndexOf(*point));
        return near;
    }

    /// Metres along the lanes from the nearest of the starts to each point; infinite where none leads.
    std::vector<float> DistancesFrom(const std::vector<int>& starts) const {
        // A shortest-path search (Dijkstra) that may begin at several points, each at distance
        // zero.
        std::vector<float> distance(roads->points.size(), kInfinity);
        using Entry = std::pair<float, int>;
        // `std::greater` puts the smallest distance on top; the default order would give the
        // largest.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        for (const int start : starts) {
            distance[start] = 0;
            open.push({0, start});
        }
        while (!open.empty()) {
            const auto [reached, index] = open.top();
            open.pop();
            // A point is queued again whenever a shorter way to it turns up, and the old entry
            // stays behind. If it was queued at 80 and then at 50, the 50 is handled first and the
            // 80 is dropped here.
            if (reached > distance[index]) continue;
            const NavigationPoint& point = roads->points[index];
            for (const NavigationRoute& route : point.next) {
                const float further = reached + LengthOf(point.position, route);
                // Only a strictly shorter way goes on, so loops in the road network don't keep the
                // search running.
                if (further >= distance[route.toPointIndex]) continue;
                distance[route.toPointIndex] = further;
                open.push({further, route.toPointIndex});
            }
        }
        return distance;
    }

    static float LengthOf(Vec3 from, const NavigationRoute& route) {
        float length = 0;
        // `std::exchange` hands back the previous position and moves `from` on to this sample. For
        // samples 3 and 7 m along a straight from 0 the sum is 3 + 4. The first piece counts from
        // the start point, which is not among the samples.
        for (const Vec3 sample : route.bezier->points) length += Distance(std::exchange(from, sample), sample);
        return length;
    }

    Ref<QLRoadManager> roads;
};

TEST_F(TownRoadsTest, TheBakedGraphIsWholeAndABakeMoreChangesNothing) {
    ASSERT_TRUE(roads);
    const auto& points = roads->points;
    ASSERT_GT(points.size(), 100u);

    std::vector<bool> listed(points.size(), false);
    for (const Ref<QLNode> node : roads->navNodes) {
        // `at` throws on an index out of range, where plain indexing would write outside the list.
        for (const int index : node->navPoints) listed.at(index) = true;
        // Exits mix the node's frame with the world's, which agree only so.
        EXPECT_EQ(node->transform().localEuler(), kZero) << node->object().name;
        EXPECT_EQ(node->transform().localScale(), kOne) << node->object().name;
    }

    for (int i = 0; i < Count(points); ++i) {
        const NavigationPoint& point = points[i];
        SCOPED_TRACE(testing::PrintToString(point.position));
        EXPECT_TRUE(listed[i]) << "belongs to no node";
        EXPECT_FALSE(point.next.empty()) << "a lane that leads nowhere";
        EXPECT_NEAR(point.position.y, town::kLaneHeight, 1e-3f);
        // Two points in one place would make every lookup by position ambiguous. Starting at `i +
        // 1` compares each pair once.
        for (int j = i + 1; j < Count(points); ++j) EXPECT_FALSE(Near(point.position, points[j].position));
        for (const NavigationRoute& route : point.next) {
            // Checked with an assertion, because the next line indexes with it.
            ASSERT_TRUE(HasIndex(points, route.toPointIndex));
            const NavigationPoint& target = points[route.toPointIndex];
            EXPECT_TRUE(Near(route.to, target.position));
            EXPECT_TRUE(Near(route.bezier->points.back(), target.position));
            EXPECT_NE(point.navigationType, target.navigationType) << "lanes and turns alternate";
            // Routes out of a lane's end cross a junction and have the type `NONE`; those along a
            // lane have another type.
            EXPECT_EQ(route.navigationType == NavigationType::NONE, point.navigationType == LaneEnd::IN);
        }
    }

    std::vector<Vec3> before;
    before.reserve(points.size());
    for (const NavigationPoint& point : points) before.push_back(point.position);
    // The positions were copied out first, so the comparison doesn't depend on the list that the
    // bake works on. It covers number and order too, which matters since routes refer to points by
    // index.
    roads->Bake();
    std::vector<Vec3> after;
    for (const NavigationPoint& point : roads->points) after.push_back(point.position);
    EXPECT_EQ(before, after);
}

TEST_F(TownRoadsTest, EveryStreetIsLongerThanTheCrossingsAtItsEnds) {
    for (const Ref<QLStreet> street : roads->GetAllInChildren<QLStreet>()) {
        const QLNode &first = *street->connectedNodes[0], &second = *street->connectedNodes[1];
        // Each crossing takes its range off the street. With ranges of 10 m at both ends, a street
        // of 20 m would leave no length for its lanes.
        EXPECT_GT(Distance(first.position(), second.position()), first.crossRange + second.crossRange)
            << first.object().name << " to " << second.object().name;
        EXPECT_FALSE(street->lines.empty());
    }
}

TEST_F(TownRoadsTest, EveryLaneLeadsToEveryOtherAndEveryPlaceLiesOnTheWay) {
    const int anyLane = NearestIndex(Layout::Get().PlaceNamed("Base").Gate());
    // One lane stands for all: if it leads to every point and every point leads back to it, any
    // point reaches any other by way of it.
    const std::vector<float> fromThere = DistancesFrom({anyLane});
    for (int i = 0; i < Count(roads->points); ++i) {
        SCOPED_TRACE(testing::PrintToString(roads->points[i].position));
        EXPECT_LT(fromThere[i], kInfinity);
        EXPECT_LT(DistancesFrom({i})[anyLane], kInfinity);
    }

    const std::vector<float> fromBase = DistancesFrom(LanesAtGate(Layout::Get().PlaceNamed("Base")));
    for (const Place& place : Layout::Get().places) {
        SCOPED_TRACE(place.name);
        const std::vector<int> gate = LanesAtGate(place);
        ASSERT_FALSE(gate.empty()) << "no road passes its gate";
        // Each place needs a road at its gate, but only those of the first district are held to
        // the driving time.
        if (place.district > 0 || place.kind == Place::Kind::Base) continue;
        float metres = kInfinity;
        // The lane at the gate that is reached first counts.
        for (const int lane : gate) metres = std::min(metres, fromBase[lane]);
        EXPECT_LT(metres / kTruckSpeed, kFirstDistrictSeconds);
    }
}

TEST_F(TownRoadsTest, AStuckVehicleFindsTheLaneAheadOfIt) {
    // Every lane end of the town, approached from 20 m back along its lane, facing the way that it runs.
    Transform& car = Object::Create("Car").transform();
    for (const NavigationPoint& point : roads->points) {
        if (point.navigationType != LaneEnd::IN) continue;
        // `direction` points back against the traffic, so adding it moves the car behind the lane
        // end and its negative is the way to face.
        car.SetPose({point.position + point.direction * 20, Quat::Look(-point.direction)});
        const QLRoadManager::Point ahead = roads->GetNearestPoint(car, {}, false, true);
        ASSERT_TRUE(ahead) << testing::PrintToString(point.position);
        EXPECT_LT(Distance(ahead->position, point.position), 1e-3f) << testing::PrintToString(point.position);
    }
}

TEST_F(TownRoadsTest, TheMapFindsAWayFromTheBaseToEverySite) {
    QLRoadManager::RoutePositions route;
    QLRoadManager::OnNavigationUpdate.Add([&](const auto& found) { route = found; });
    const Ref<QLNode> base = roads->GetClosestNode(Layout::Get().PlaceNamed("Base").Gate());
    ASSERT_TRUE(base);
    for (const Place& place : Layout::Get().places) {
        if (place.kind == Place::Kind::Base) continue;
        // Cleared for each place, so that the route to the previous one can't pass for this one.
        route.reset();
        roads->GetRoute(base, roads->GetClosestNode(place.Gate()));
        // The search may take several frames, and the route is read only when it has ended.
        ASSERT_TRUE(WaitUntil([&] { return !roads->isCalculating(); }));
        ASSERT_TRUE(route) << place.name;
        EXPECT_LT(QLRoadManager::GetDistanceToRoute(*route, place.Gate()), kFarthestGate) << place.name;
    }
}

} // namespace
} // namespace bw
