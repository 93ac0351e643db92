/*
 * Builds tiny road networks, in metres, and checks the lane points, routes, lights and searches
 * that come out of them. Most cases join nodes and set flags while the root still sleeps, then
 * call `Open`, which bakes twice, readies the crossings and wakes it. After that `PointAt` looks
 * up a lane end by its place and `TargetsOf` lists where its routes lead. On a two-way street of
 * single lanes the points lie 10 m from the node and 0.5 m right of the centre line, so (0.5, -10)
 * is where traffic from the south meets a junction at the origin.
 */
#include "game/roads/graph/ql_lights.h"
#include "road_fixture.h"

#include <set>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the routes, so `ElementsAre` also pins the order in which the bake lists
// them.
std::vector<Vec3> TargetsOf(const NavigationPoint& point) {
    std::vector<Vec3> targets;
    for (const NavigationRoute& route : point.next) targets.push_back(route.to);
    return targets;
}

TEST(QLBezierTest, SamplesAboutOnceAMetreAndEndsOnItsEnd) {
    const QLBezierPtr curve = QLBezier::Create(kZero, {10, 0, 0}, true);
    ASSERT_EQ(curve->points.size(), 10);
    EXPECT_NEAR(curve->points[0].x, 1.36f, 1e-4f);
    EXPECT_EQ(curve->points.back(), (Vec3{10, 0, 0}));
    // The length is cut down, not rounded: 7.99 m gives 7 samples. A curve of no length still gets
    // three.
    EXPECT_EQ(QLBezier::Create(kZero, {7.99f, 0, 0}, true)->points.size(), 7);
    EXPECT_THAT(QLBezier::Create(kOne, kOne, true)->points, ElementsAre(kOne, kOne, kOne));
}

TEST_F(RoadTest, AStreetThatTheBakeCreatesGetsItsLanesInTheNextBake) {
    Join(Node(0, 0), Node(0, 50));
    roads.Bake();
    // One bake leaves two points that no route joins, which is why `Open` bakes twice.
    EXPECT_THAT(TargetsOf(PointAt(0.5f, 40)), IsEmpty());
    EXPECT_EQ(roads.points.size(), 2);
    roads.Bake();
    EXPECT_THAT(TargetsOf(PointAt(0.5f, 10)), ElementsAre(Vec3{0.5f, 0, 40}));
}

TEST_F(RoadTest, AJunctionAllowsLeftTurnsOnlyWhenToldTo) {
    QLNode& junction = Crossroad({{-1, 0}, {1, 0}, {0, -1}});
    const Vec3 east{10, 0, -0.5f}, west{-10, 0, 0.5f}, south{-0.5f, 0, -10};
    Open();
    // Traffic keeps right, so from the south, east is the right turn and west the banned left one.
    // From the east only straight on remains, as south would be a left turn.
    EXPECT_THAT(TargetsOf(PointAt(0.5f, -10)), ElementsAre(east));
    EXPECT_THAT(TargetsOf(PointAt(-10, -0.5f)), ElementsAre(east, south));
    EXPECT_THAT(TargetsOf(PointAt(10, 0.5f)), ElementsAre(west));

    roads.ChangeCrossings();
    ASSERT_TRUE(junction.canTurnOverCrossroad);
    Open();
    EXPECT_THAT(TargetsOf(PointAt(0.5f, -10)), ElementsAre(west, east));
    EXPECT_THAT(TargetsOf(PointAt(10, 0.5f)), ElementsAre(west, south));
}

TEST_F(RoadTest, TwoLanesKeepOneStraightRouteEachAndOneWayStreetsHaveOneLane) {
    Street(Node(0, 0), Node(0, 50)).linesNumber = 2;
    QLNode &first = Node(100, 0), &second = Node(100, 50);
    Street(first, second).isOneWay = true;
    Open();

    const NavigationPoint& inner = PointAt(1, 10);
    // Straight on is listed first, then the change to the lane 0.5 m further right.
    ASSERT_THAT(TargetsOf(inner), ElementsAre(Vec3{1, 0, 40}, Vec3{1.5f, 0, 40}));
    EXPECT_EQ(inner.next[0].navigationType, NavigationType::STREIGHT);
    EXPECT_EQ(inner.next[1].navigationType, NavigationType::LINECHANGE);
    EXPECT_THAT(inner.otherLines, ElementsAre(Vec3{1.5f, 0, 10}));

    // The single lane lies on the centre line and runs from the second node given to the first,
    // from z 40 to z 10.
    EXPECT_THAT(TargetsOf(PointAt(100, 40)), ElementsAre(Vec3{100, 0, 10}));
    EXPECT_TRUE(second.LeadsToNode(first) && first.ConnectedByOneWay(second));
}

TEST_F(RoadTest, ACounterCannotOpenWhatWasClosedAtTheStart) {
    // Index 0 is the arm to (0, 50), which was joined first. The lane end at (-0.5, 10) brings its
    // traffic in, so that one starts closed.
    Crossroad({{0, 1}, {0, -1}}).connectedNodes[0]->isAIEnabled = false;
    Open();
    NavigationPoint &open = PointAt(0.5f, -10), &closed = PointAt(-0.5f, 10);
    for (NavigationPoint* point : {&open, &closed}) {
        point->SetDisableCounter(15);
        // The counter is capped at 10. Both points are shut by it, but -3 reopens only the one
        // that was open at the start.
        EXPECT_EQ(point->disableCounter(), 10);
        EXPECT_FALSE(point->isAIEnabled);
        point->SetDisableCounter(-3);
    }
    EXPECT_TRUE(open.isAIEnabled);
    EXPECT_FALSE(closed.isAIEnabled);
}

TEST_F(RoadTest, LightsAlternateAndAPostKeepsStepWithItsLane) {
    using enum RoadLightColor;
    roads.lightsActive = true;
    Crossroad({{-1, 0}, {1, 0}, {0, -1}}).streetLights = true;
    QLLights& post = root.Child("Post").Add<QLLights>();
    // The post is tied to its lane by position alone: this is the lane end of the side road.
    post.connectionPosition = {0.5f, 0, -10};
    post.redLights = {post.object().Child("Red")};
    Open();

    const NavigationPoint &main = PointAt(10, 0.5f), &side = PointAt(0.5f, -10);
    // The waits add up to 9.5, 10.5, 11.5, 21.5 and 22.5 s, which fits ten seconds of green and
    // one of yellow for each road in turn.
    const std::tuple<float, RoadLightColor, RoadLightColor> phases[] = {
        {9.5f, GREEN, RED}, {1, YELLOW, RED}, {1, RED, GREEN}, {10, RED, YELLOW}, {1, GREEN, RED}};
    for (const auto& [seconds, mainColor, sideColor] : phases) {
        Wait(seconds);
        EXPECT_EQ(main.lightColor, mainColor);
        EXPECT_EQ(side.lightColor, sideColor);
        EXPECT_EQ(post.currentColor, sideColor);
        EXPECT_EQ(post.redLights[0]->activeSelf(), sideColor == RED);
    }
}

TEST_F(RoadTest, ACarFindsALaneEndOnlyNearAndAhead) {
    Join(Node(0, 0), Node(0, 100));
    Open();
    Transform& car = Object::Create("Car").transform();
    // The lane ends at z 90. From z 55 it is 35 m off and found, from z 54 it is 36 m off and not;
    // at 20 m a yaw of 25 degrees is already too much.
    const std::tuple<Vec3, float, bool> cases[] = {
        {{0.5f, 0, 55}, 0, true}, {{0.5f, 0, 54}, 0, false}, {{0.5f, 0, 70}, 25, false}};
    for (const auto& [position, yaw, found] : cases) {
        car.SetPose({position, Quat::Yaw(yaw)});
        EXPECT_EQ(roads.GetNearestPoint(car, {}, false, true) != nullptr, found) << position.z;
        // With the last argument false, the same lane end is found in all three cases.
        EXPECT_EQ(roads.GetNearestPoint(car, {}, false, false), &PointAt(0.5f, 90));
    }

    const Vec3 between{0, 0, 10};
    EXPECT_EQ(roads.GetNearestPoints(between, 4).size(), 4);
    EXPECT_EQ(roads.GetNearestPoint(between, 4).size(), 2);
    EXPECT_EQ(roads.GetNearestPointByWeight({3, 0, 20}, kForward, 0, 45, 4, {}, {}, 1), &PointAt(0.5f, 90));
}

TEST_F(RoadTest, WithAChoiceACarNeverTakesTheSharpestLeft) {
    Crossroad({{-1, 0}, {1, 0}, {0, -1}, {0, 1}}).canTurnOverCrossroad = true;
    Open();
    NavigationPoint& entry = PointAt(0.5f, -10);
    const Transform& car = Object::Create("Car").At(entry.position).transform();
    std::set<float> exits;
    for (int i = 0; i < 50; ++i) exits.insert(roads.GetNextCrossingPoint(entry, car, false)->position.x);
    EXPECT_THAT(exits, ElementsAre(0.5f, 10));

    // Only the left exit stays open now, and it is taken: the sharpest left is passed over, not
    // removed.
    for (NavigationRoute& route : entry.next) route.isAIEnabled = route.to.x < 0;
    EXPECT_EQ(roads.GetNextCrossingPoint(entry, car, false)->position.x, -10);
}

TEST_F(RoadTest, ARouteKeepsRightAndGoesRoundWhereLeftTurnsAreBanned) {
    QLNode &start = Node(0, 0), &corner = Node(0, 100), &goal = Node(-100, 100), &detour = Node(-50, 180);
    for (const auto& [a, b] : {std::pair(&start, &corner), {&corner, &goal}, {&corner, &detour}, {&detour, &goal}})
        Join(*a, *b);
    Open();
    QLRoadManager::RoutePositions route;
    QLRoadManager::OnNavigationUpdate.Add([&](const auto& found) { route = found; });

    roads.GetRoute(start, goal);
    // The route is listed from the goal back to the start. Each position but the start is shifted
    // 0.5 m to the right of the way driven: north for the westward leg, east for the northward
    // one.
    EXPECT_THAT(route.value(), ElementsAre(Vec3{-100, 0, 100.5f}, Vec3{0.5f, 0, 100}, kZero));
    corner.canTurnLeft = false;
    roads.GetRoute(start, goal);
    EXPECT_EQ(route.value().size(), 4);
    roads.GetRoute({}, goal);
    EXPECT_FALSE(route || roads.isCalculating());
}

TEST_F(RoadTest, OnARouteMapTheHighwayQueryGoesOnAlongTheLane) {
    roads.isRouteMap = true;
    Join(Node(0, 0), Node(0, 50));
    Open();
    EXPECT_EQ(roads.GetNextHighwayPoint(PointAt(0.5f, 10)), &PointAt(0.5f, 40));
    EXPECT_FALSE(roads.GetNextHighwayPoint(PointAt(0.5f, 40))) << "a dead end";
    for (NavigationRoute& route : PointAt(0.5f, 10).next) route.isAIEnabled = false;
    EXPECT_FALSE(roads.GetNextHighwayPoint(PointAt(0.5f, 10)));
}

TEST_F(RoadTest, TheLaneSearchAnswersFromTheTargetBack) {
    Crossroad({{0, 1}, {0, -1}});
    Open();
    NavigationPoint &from = PointAt(0.5f, -40), &next = PointAt(0.5f, -10), &to = PointAt(0.5f, 10);
    EXPECT_THAT(roads.Calculate(from, to), ElementsAre(&to, &next, &from));
    // A target just one route away gives an empty answer too.
    EXPECT_THAT(roads.Calculate(from, next), IsEmpty());
}

} // namespace
} // namespace bw
