/*
 * Runs map navigation over a small road graph and checks the route, its line and the icons that
 * turn with the vehicle. The fixture lays three streets, puts a truck beyond one end and makes it
 * the session's current vehicle. Starting navigation only begins the search, so tests wait for a
 * route to appear before they measure it. Moving the truck by hand stands in for driving, and the
 * navigation must answer by finding a new route or by ending on arrival.
 */
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/map_navigation.h"
#include "game/layers.h"
#include "game/roads/graph/nearest.h"
#include "game/roads/road_fixture.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// Roads that bend twice, a truck at one end and the route's line shown on the map.
///
///   c ---- d
///   |
///   b ---- a
class MapNavigationTest : public RoadTest {
protected:
    MapNavigationTest() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        session.isGUILoaded = true;
        Street(a, b);
        Street(b, c);
        Street(c, d);
        Open();

        // The object is switched off while its Vehicle component is disabled, then on again. The
        // truck is active in the scene, but the component stays disabled and the tests alone move
        // it.
        truck.SetActive(false);
        vehicle.SetEnabled(false);
        truck.SetActive(true);
        session.currentVehicle = vehicle;
        Drive({205, 0, 0}, -90);
        navigation.calculating = calculating;
    }

    void Drive(Vec3 to, float heading) { truck.transform().SetPose({to, Quat::Euler(0, heading, 0)}); }

    /// The farthest that a route point of the line lies from the streets it should follow. The last point is the
    /// vehicle's own.
    float FarthestFrom(std::initializer_list<std::pair<QLNode*, QLNode*>> streets) const {
        const std::vector<Vec3>& line = navigation.route();
        float farthest = 0;
        // Taking at least 1 before subtracting keeps the unsigned count from wrapping on an empty
        // line, which then yields 0. A line of five points has its first four measured.
        for (const Vec3 point : std::span(line).first(std::max<std::size_t>(line.size(), 1) - 1)) {
            // Each point counts by its nearest street and the line by its worst point. A result of
            // 1.5 means that every measured point is within 1.5 m of one of the streets.
            float nearest = kInfinity;
            for (const auto& [from, to] : streets)
                nearest = std::min(nearest, DistanceToSegment(point.WithY(0), from->position(), to->position()));
            farthest = std::max(farthest, nearest);
        }
        return farthest;
    }

    // The nodes are corners of a 200 m square with the side from d to a left open, so the way from
    // a to d has to go round by b and c.
    QLNode &a = Node(200, 0), &b = Node(0, 0), &c = Node(0, 200), &d = Node(200, 200);
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truck = Object::Create("Truck");
    Vehicle& vehicle = truck.Add<Vehicle>();
    MapNavigation& navigation = Object::Create("Navigation").Add<MapNavigation>();
    Object& calculating = Object::Create("Calculating").Hidden();
};

constexpr float kLaneSlack = 2; ///< Metres: the line keeps to the right-hand lane.

TEST_F(MapNavigationTest, TheRouteFollowsTheRoadsAndIsFoundAgainAsTheVehicleMoves) {
    navigation.StartNavigation(d.position(), true);
    ASSERT_TRUE(WaitUntil([&] { return !navigation.route().empty(); }, 5));
    Tick();
    EXPECT_FALSE(calculating.activeSelf());
    // The route is stored backwards: the destination comes first and the vehicle's own place last.
    EXPECT_EQ(navigation.route().front().WithY(0), d.position());
    EXPECT_LT(FarthestFrom({{&a, &b}, {&b, &c}, {&c, &d}}), kLaneSlack);
    EXPECT_LT(GroundDistance(navigation.route().back(), truck.transform().position()), 1e-3f);
    // It bends at both corners.
    for (const QLNode* corner : {&b, &c})
        EXPECT_TRUE(
            std::ranges::any_of(navigation.route(), [&](Vec3 p) { return GroundDistance(p, corner->position()) < 5; }));

    // Taken to the last street, the truck is far from the old line: the new one starts there.
    Drive({0, 0, 195}, 90);
    // Points of the old line along the first street lie 200 m from the last one, so this cannot
    // hold until they have been dropped.
    ASSERT_TRUE(WaitUntil([&] { return FarthestFrom({{&c, &d}}) < kLaneSlack; }, 5));
    EXPECT_TRUE(navigation.isActive);

    // This is 40 m short of the destination, near enough to count as arrival, so navigation ends
    // without a call to stop it.
    Drive({160, 0, 200}, 90);
    ASSERT_TRUE(WaitUntil([&] { return !navigation.isActive; }, 2));
    EXPECT_TRUE(navigation.route().empty());
    // A point far below the ground marks that there is no destination.
    EXPECT_EQ(navigation.GetDestinationPoint(), (Vec3{0, -1000, 0}));
}

TEST_F(MapNavigationTest, NearDestinationsAndStopsLeaveNothingShown) {
    // A destination 50 m away is too near to be worth a route, so the start is turned down and the
    // indicator stays hidden.
    navigation.StartNavigation(truck.transform().position() + Vec3{0, 0, 50}, true);
    EXPECT_FALSE(navigation.isActive);
    EXPECT_FALSE(calculating.activeSelf());

    // Two starts in a row leave one route loop, which a stop ends along with the indicator.
    navigation.StartNavigation(d.position(), true);
    navigation.StartNavigation(c.position(), true);
    EXPECT_EQ(navigation.GetDestinationPoint(), c.position());
    navigation.StopNavigation();
    EXPECT_FALSE(calculating.activeSelf());
    // The wait gives a search left over from either start time to deliver its route, which must
    // not happen after a stop.
    Wait(3);
    EXPECT_TRUE(navigation.route().empty());
    EXPECT_FALSE(calculating.activeSelf());
}

TEST_F(MapNavigationTest, ATeleportSeeksTheRouteAgainFromTheNewPlace) {
    navigation.StartNavigation(d.position(), true);
    ASSERT_TRUE(WaitUntil([&] { return !navigation.route().empty(); }, 5));
    Drive({0, 0, 120}, 0);
    // The restart has to empty the old route at once. Otherwise the wait below would end on the
    // old line, whose points along the first street lie up to 200 m from the streets allowed here.
    navigation.RestartNavigation();
    ASSERT_TRUE(WaitUntil([&] { return !navigation.route().empty(); }, 5));
    EXPECT_LT(FarthestFrom({{&b, &c}, {&c, &d}}), kLaneSlack);
}

TEST_F(MapNavigationTest, NearIconsTurnWithTheDrivenVehicleWhileTheBigMapIsClosed) {
    Object& holder = Object::Create("Icon").At({205, 100, 150}).Hidden();
    MapIconPoint& icon = holder.Add<MapIconPoint>();
    icon.rotator = holder.Child("Rotator").transform();
    holder.SetActive(true);
    struct Case {
        Vec3 truckAt;
        float truckYaw;
        bool mapOn;
        float rotatorYaw;
    };
    // The cases share one icon, so a rotator that must not turn keeps the 90 of the first case.
    // The truck starts 150 m from the icon over the ground; at 250 m its turn is ignored, and so
    // is a change of half a degree. Opening the big map sets the rotator back to 0.
    for (const Case c : {Case{{205, 0, 0}, 90, false, 90}, Case{{205, 0, -100}, 180, false, 90},
                         Case{{205, 0, 0}, 90.5f, false, 90}, Case{{205, 0, 0}, 180, true, 0}}) {
        Drive(c.truckAt, c.truckYaw);
        EventsManager::MapEnable(c.mapOn);
        Tick();
        EXPECT_NEAR(icon.rotator->euler().y, c.rotatorYaw, 1e-2f) << c.truckAt.z << " " << c.truckYaw;
    }
}

TEST_F(MapNavigationTest, TheLineIsDrawnForTheMapCameraAndNarrowerOnTheBigMap) {
    Camera& mapCamera = Object::Create("MapCamera").Add<Camera>();
    mapCamera.orthographic = true;
    // The orthographic size is half the height of the view, so this camera covers 150 m.
    mapCamera.orthographicSize = 75;
    mapCamera.target = Texture::RenderTarget(1024, 1024);
    navigation.StartNavigation(d.position(), true);
    ASSERT_TRUE(WaitUntil([&] { return !navigation.route().empty(); }, 5));
    Tick();
    const Ref<Object> track = navigation.object().Find("GPSTrack");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->layer(), layers::kMap);
    const LineRenderer& line = *track->Get<LineRenderer>();
    EXPECT_TRUE(line.enabled());
    EXPECT_EQ(line.points, navigation.route());
    // Widths are pixels of the picture: 25 of 1024 across 150 m.
    EXPECT_NEAR(line.width, 25 * 150 / 1024.0f, 1e-3f);
    EventsManager::MapEnable(true);
    EXPECT_NEAR(line.width, 5 * 150 / 1024.0f, 1e-3f);

    navigation.StopNavigation();
    // The renderer is checked a frame after the stop.
    Tick();
    EXPECT_FALSE(line.enabled());
}

} // namespace
} // namespace bw
