// A lot's project keeps traffic off the roads around it from its start to its finish, also across a restore.
#include "building_fixture.h"

#include "game/construction/building/building.h"
#include "game/roads/graph/ql_node.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/records/plot_data.h"

namespace bw {
namespace {

/// A street east from beside a lot at the origin through a crossing at 200 m, whose arms lead north and south, on to
/// the place of a second lot at 400 m.
class LotTrafficTest : public BuildingTest {
protected:
    LotTrafficTest() {
        roadsObject.SetActive(false);
        roadsObject.Child("Roads");
        roadsObject.Child("Cars");
        near = Node(20), middle = Node(120), crossing = Node(200), beyond = Node(280), far = Node(380);
        Join(*near, *middle);
        Join(*middle, *crossing);
        Join(*crossing, *Node(200, 200));
        Join(*crossing, *Node(200, -200));
        Join(*crossing, *beyond);
        Join(*beyond, *far);
        roads.Bake();
        roads.Bake();
        roads.InitializeCrossings();
        roadsObject.SetActive(true);
        Tick();
    }

    Ref<QLNode> Node(float x, float z = 0) { return roadsObject.Child("Node").At({x, 0, z}).Add<QLNode>(); }
    static void Join(QLNode& a, QLNode& b) {
        a.connectedNodes.emplace_back(b);
        b.connectedNodes.emplace_back(a);
    }

    /// Which of near, middle, the crossing, beyond and far traffic may use.
    std::vector<bool> OpenNodes() const {
        std::vector<bool> open;
        for (const Ref<QLNode> node : {near, middle, crossing, beyond, far}) open.push_back(node->isAIEnabled);
        return open;
    }

    /// The record restored on a fresh lot of the same entry, in a town whose roads are open as at load.
    Plot& Restore(Plot& saved, const PlotData& record) {
        const Ref<PlotObject> entry = saved.plotObj;
        const PlotObject::ParcelType soil = saved.terrainType;
        saved.object().DestroyNow();
        for (const Ref<QLNode> node : {near, middle, crossing, beyond, far}) node->isAIEnabled = true;
        Object& root = Object::Create("Lot again");
        root.SetActive(false);
        Plot& plot = root.Add<Plot>();
        plot.plotObj = entry;
        plot.terrainType = soil;
        plot.spawnBuildingInStart = false;
        root.SetActive(true);
        Tick();
        plot.LoadData(record);
        Wait(1);
        return plot;
    }

    Object& roadsObject = Object::Create("RoadManager").Hidden();
    QLRoadManager& roads = roadsObject.Add<QLRoadManager>();
    Ref<QLNode> near, middle, crossing, beyond, far;
};

const std::vector<bool> kAllOpen(5, true), kWestClosed{false, false, true, true, true};

TEST_F(LotTrafficTest, AProjectClosesTheRoadsFromItsStartAndItsFinishOpensThem) {
    BuildingProject& project = MakeProject({{"Dig"}, {"Roof"}}, {{100, {"Dig"}}, {100, {"Roof"}}});
    Plot& lot = StartOn(project);
    EXPECT_EQ(OpenNodes(), kWestClosed) << "the start closes the road out to the crossing";
    Report(*lot.building, 1);
    EXPECT_EQ(OpenNodes(), kWestClosed) << "a step change leaves it closed";
    Report(*lot.building, 1);
    ASSERT_TRUE(lot.finished);
    EXPECT_EQ(OpenNodes(), kAllOpen);
}

TEST_F(LotTrafficTest, ARestoredLotClosesTheRoadsWhileItRunsAndLeavesThemOpenOnceFinished) {
    BuildingProject& project = MakeProject({{"Dig"}, {"Roof"}}, {{100, {"Dig"}}, {100, {"Roof"}}});
    Plot& started = StartOn(project);
    Plot& running = Restore(started, started.SaveData());
    EXPECT_EQ(OpenNodes(), kWestClosed) << "a restore starts the project again";
    Report(*running.building, 1);
    Report(*running.building, 1);
    ASSERT_TRUE(running.finished);
    EXPECT_EQ(OpenNodes(), kAllOpen) << "and its finish opens them";

    const Plot& finished = Restore(running, running.SaveData());
    EXPECT_TRUE(finished.finished);
    EXPECT_EQ(OpenNodes(), kAllOpen);
}

TEST_F(LotTrafficTest, OfTwoLotsOnOneStreetTheFirstToFinishLeavesTheOthersRoadsClosed) {
    BuildingProject& project = MakeProject({{"Dig"}}, {{100, {"Dig"}}});
    Plot& first = StartOn(project);
    Plot& second = StartOn(project);
    // Started again at its own place, which replaces its closure at the first one's.
    second.transform().SetPosition({400, 0, 0});
    second.Init(project, -1, false);
    EXPECT_THAT(OpenNodes(), testing::ElementsAre(false, false, true, false, false));

    Report(*first.building, 1);
    ASSERT_TRUE(first.finished);
    EXPECT_THAT(OpenNodes(), testing::ElementsAre(true, true, true, false, false));
    Report(*second.building, 1);
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(OpenNodes(), kAllOpen);
}

} // namespace
} // namespace bw
