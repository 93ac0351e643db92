// The older spawner, which fills the whole network with cars at once, on networks that leave it little to work with.
#include "road_fixture.h"

namespace bw {
namespace {

class OlderSpawnerTest : public RoadTest {
protected:
    OlderSpawnerTest() {
        roads.carTemplates = {{"Car", [](Object&) {}}};
    }

    int Cars() const { return Count(root.Find("Cars")->children()); }
};

TEST_F(OlderSpawnerTest, ANetworkWithNoLaneOrOnlyCurvesTooShortToStandOnGetsNoCar) {
    for (const bool isRouteMap : {false, true}) {
        SCOPED_TRACE(isRouteMap ? "highways" : "streets");
        roads.isRouteMap = isRouteMap;
        roads.GenerateCarsOnRoad();
        EXPECT_EQ(Cars(), 0) << "no lane at all";
    }

    Join(Node(0, 0), Node(0, 100));
    Open();
    for (NavigationPoint& point : roads.points)
        for (NavigationRoute& route : point.next) route.bezier->points.resize(1);
    roads.numOfCars = 1000; // Every lane is tried.
    for (const bool isRouteMap : {false, true}) {
        SCOPED_TRACE(isRouteMap ? "highways" : "streets");
        roads.isRouteMap = isRouteMap;
        roads.GenerateCarsOnRoad();
        EXPECT_EQ(Cars(), 0) << "a single sample gives a car no way to face";
    }
}

} // namespace
} // namespace bw
