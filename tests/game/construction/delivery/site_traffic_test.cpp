/*
 * Closes and reopens roads for AI traffic around construction sites on a small street network. The
 * constructor builds the nodes and one spawn zone, Site() adds a site to the session's list, and
 * the tests then call DisableAISpawn and EnableAISpawn directly. The effect is read from the
 * nodes' flags, from the lane points that belong to a node and from the counters of the zone's
 * spawn points.
 */
#include "game/construction/sites/on_map_area.h"

#include "game/roads/road_fixture.h"
#include "game/roads/traffic/ql_ai_spawn_zone.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

/// A street along x from a dead end at 0 through a plain node at 100 to a crossing at 200, whose arms lead north,
/// south and on east to 300 and a dead end at 400.
class SiteTrafficTest : public RoadTest {
protected:
    SiteTrafficTest() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        session = Object::Create("Session").Add<GameController>();
        west = Node(0, 0), middle = Node(100, 0), crossing = Node(200, 0);
        north = Node(200, 100), south = Node(200, -100), east = Node(300, 0), far = Node(400, 0);
        Join(*west, *middle);
        Join(*middle, *crossing);
        Join(*crossing, *north);
        Join(*crossing, *south);
        Join(*crossing, *east);
        Join(*east, *far);
        Object& zoneObject = Object::Create("Zone");
        // The zone stays inactive throughout; the tests read just the counters of its points.
        zoneObject.SetActive(false);
        zone = zoneObject.Add<QlAiSpawnZone>();
        zone->spawnPoints.resize(2);
        zone->spawnPoints[0].position = {150, 0, 0}; // 150 m from the west site: closed by it.
        // About 335 m from the west site (150 along x, 300 along z), which is too far to be closed
        // by it.
        zone->spawnPoints[1].position = {150, 0, 300};
        roads.spawnZones = {zone};
        // Comes last, when the nodes are joined and the zone is listed.
        Open();
    }

    // The site is left inactive, so a test decides itself when its roads close and open.
    OnMapArea& Site(Vec3 at) {
        Object& site = Object::Create("Site").At(at);
        site.SetActive(false);
        OnMapArea& area = site.Add<OnMapArea>();
        session->onMapAreaList.push_back(area);
        return area;
    }

    /// Which of west, middle, crossing, north, east and far traffic may use.
    std::vector<bool> OpenNodes() const {
        std::vector<bool> open;
        // South is left out, so the expected lists have six entries in this order.
        for (const Ref<QLNode> node : {west, middle, crossing, north, east, far}) open.push_back(node->isAIEnabled);
        return open;
    }

    bool LanesOpen(const QLNode& node) const {
        // A node's navPoints are indices into the shared roads.points. One closed point is enough
        // to make this false.
        return std::ranges::all_of(node.navPoints, [&](int index) { return roads.points[index].isAIEnabled; });
    }

    Ref<GameController> session;
    Ref<QLNode> west, middle, crossing, north, south, east, far;
    Ref<QlAiSpawnZone> zone;
};

TEST_F(SiteTrafficTest, ASiteClosesItsRoadsOutToTheCrossingAndItsFinishOpensThem) {
    OnMapArea& site = Site({0, 0, 0});
    site.DisableAISpawn();
    // The walk from the dead end closes west and middle and stops at the crossing, which still has
    // three open arms.
    EXPECT_THAT(OpenNodes(), testing::ElementsAre(false, false, true, true, true, true));
    EXPECT_FALSE(LanesOpen(*west) || LanesOpen(*middle));
    // A counter rather than a flag, so that a point near several sites can be closed by more than
    // one of them.
    EXPECT_EQ(zone->spawnPoints[0].disableCounter, 1);
    EXPECT_EQ(zone->spawnPoints[1].disableCounter, 0);

    // Starting again replaces the first closure rather than adding to it.
    site.DisableAISpawn();
    EXPECT_EQ(zone->spawnPoints[0].disableCounter, 1);

    site.EnableAISpawn();
    EXPECT_THAT(OpenNodes(), testing::Each(true));
    EXPECT_TRUE(LanesOpen(*west) && LanesOpen(*middle));
    EXPECT_EQ(zone->spawnPoints[0].disableCounter, 0);
    site.EnableAISpawn();
    EXPECT_EQ(zone->spawnPoints[0].disableCounter, 0) << "a finish without a start changes nothing";
}

TEST_F(SiteTrafficTest, TheFinishOfOneSiteKeepsTheRoadsOfTheOtherClosed) {
    OnMapArea& first = Site({0, 0, 0});
    OnMapArea& second = Site({400, 0, 0});
    first.DisableAISpawn();
    second.DisableAISpawn();
    // The second site closes far and east from the other end. The crossing keeps its north and
    // south arms, so it stays open.
    EXPECT_THAT(OpenNodes(), testing::ElementsAre(false, false, true, true, false, false));

    first.EnableAISpawn();
    // Just the first site's nodes come back; east and far still belong to the second closure.
    EXPECT_THAT(OpenNodes(), testing::ElementsAre(true, true, true, true, false, false));
    second.EnableAISpawn();
    EXPECT_THAT(OpenNodes(), testing::Each(true));
}

TEST_F(SiteTrafficTest, ACrossingLeftWithOneOpenRoadIsClosedWithTheSite) {
    // With both side arms shut and middle closed by the site, east is the crossing's one open
    // road. That no longer makes it a crossing where traffic has a choice, so the walk closes it
    // and continues to east.
    north->isAIEnabled = south->isAIEnabled = false;
    Site({0, 0, 0}).DisableAISpawn();
    EXPECT_FALSE(crossing->isAIEnabled);
    EXPECT_FALSE(east->isAIEnabled) << "the walk goes on past a closed crossing";
}

} // namespace
} // namespace bw
