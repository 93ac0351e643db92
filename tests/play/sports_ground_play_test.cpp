/*
 * Plays one landmark, built from three parts over a shared pit, from taking the job to its
 * restored end. The helpers find the site and its parts by name at each call, because a restart
 * replaces the objects that earlier references pointed to. The test digs one part's hole by input
 * and skips the steps of the others, in an order that leaves the parts at different stages. It
 * saves and restarts once halfway and once after the end, and checks that progress, reward and
 * records survive both. The steps build on each other, so none can be moved or dropped alone.
 */
#include "driver/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/widgets/widgets.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "play/play_test.h"

#include <algorithm>
#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kLandmarkLevelExp = 11000; ///< Of level 7, which the sports ground asks.
// The holes are collected in this order, so index 0 is the pitch, 1 the stand and 2 the clubhouse.
constexpr std::array<std::string_view, 3> kParts = {"SportsPitch", "SportsStand", "SportsClubhouse"};

/// A company of the sports ground's level, which takes it on the map.
class SportsGroundPlayTest : public PlayTest {
protected:
    // Inactive objects are searched too, so the site is found whatever its state. Answers null if
    // no site has that name.
    static Ref<BigSpecialBuildingManager> Site() {
        for (const Ref<BigSpecialBuildingManager> site : FindAll<BigSpecialBuildingManager>(Inactive::Include))
            if (site->object().name == "SportsGround") return site;
        return nullptr;
    }

    // Needs the site to exist, as it is not checked here. A part without a build is passed over,
    // so null means that the part is not standing.
    static Ref<Building> Part(std::string_view project) {
        const Ref<BigSpecialBuildingManager> site = Site();
        for (const std::unique_ptr<SpecialBuildingPart>& part : site->buildings)
            if (part && part->build && part->project->name == project) return part->build;
        return nullptr;
    }

    // Puts a part's state into one word for comparing: "gone" without a building, "ended" once
    // finished, "none" between tasks, otherwise the name of its current task. Finished is asked
    // before the task, so an ended part reads "ended" whatever task it still holds.
    static std::string StepOf(std::string_view project) {
        const Ref<Building> part = Part(project);
        if (!part) return "gone";
        if (part->finished) return "ended";
        return part->currentTask ? part->currentTask->taskAsset->taskName : "none";
    }

    void TakeTheSportsGround() {
        // A company of that level owns the machines that the landmark asks for.
        Do("company Acme\nwait 2\ngrant exp " + std::to_string(kLandmarkLevelExp) + "\ngrant fleet\nwait 1");
        Look("sports-ground-on-offer");
        Do("key press M\nwait 1.5");
        // The row and the button may lie outside the visible part of their lists, so each is
        // scrolled into view before it is tapped.
        ASSERT_TRUE(ScrollUntilShown("Sports Ground"));
        Do("tap \"Sports Ground\"\nwait 1");
        ASSERT_TRUE(ScrollUntilShown("Take the job"));
        Do("tap \"Take the job\"\nwait 1\ntap \"Facts/TakeJob\"\nwait 4");
    }

    /// Skips that part's step, as the workshop's skip does for the part that the player works on.
    void SkipStepOf(std::string_view project) {
        const Ref<Building> part = Part(project);
        ASSERT_TRUE(part && part->currentTask) << project;
        part->SkipTask();
        // Gives the game time to move on to the next step, which callers read straight afterwards.
        Do("wait 2");
    }

    /// Looks down on the whole opening from the road.
    void Look(std::string_view name) { ShotFromAbove(*Site(), name); }
};

TEST_F(SportsGroundPlayTest, ThePartsDigTheirOwnHolesInTheSharedPitAndAreBuiltInAnyOrderForOneReward) {
    TakeTheSportsGround();
    const Ref<BigSpecialBuildingManager> site = Site();
    ASSERT_TRUE(site && site->owned);
    ASSERT_EQ(site->buildings.size(), kParts.size()) << "every part stands on the opening";
    ASSERT_TRUE(site->ground && site->ground->isReady) << "the shared pit started before the parts looked for it";
    EXPECT_TRUE(site->ground->object().activeInHierarchy());
    EXPECT_FALSE(site->beforeConstruction->activeInHierarchy());
    Look("sports-ground-taken");

    // Each hole is the part's own: no two share a vertex, and no part's finished dig locks another's hole.
    RefList<BuildingGroundProxyReceiver> holes;
    for (const std::string_view project : kParts) {
        SCOPED_TRACE(project);
        const Ref<Building> part = Part(project);
        ASSERT_TRUE(part);
        EXPECT_EQ(StepOf(project), "DigSharedPit");
        const Ref<BuildingGroundProxyReceiver> hole = part->GetInChildren<BuildingGroundProxyReceiver>();
        ASSERT_TRUE(hole && hole->ground == site->ground);
        // An empty or tiny set would pass the overlap checks below without proving anything.
        EXPECT_GT(hole->trackingVerts.size(), 20u);
        holes.push_back(hole);
    }
    for (const Ref<BuildingGroundProxyReceiver> hole : holes)
        for (const Ref<BuildingGroundProxyReceiver> other : holes) {
            // Each pair is met in both orders, which the second check needs: it asks whether one
            // part's own vertices lie in the other's hole, and that is not symmetrical.
            if (hole == other) continue;
            for (const VertexIndex vertex : other->trackingVerts) {
                ASSERT_FALSE(hole->trackingVerts.Contains(vertex)) << "the holes overlap";
                // The binary search relies on buildingVerts being sorted.
                ASSERT_FALSE(std::ranges::binary_search(hole->build->buildingVerts, vertex))
                    << hole->build->project->name << " would lock the hole of " << other->build->project->name;
            }
        }

    // The pitch's hole is dug by input, and only it; then the clubhouse to its kit, the pitch whole, and the rest.
    // A clean-up ends by itself once no vehicle stands on the part's share.
    const int coinsAtStart = Company().profileData.coins;
    Do("operate 2400");
    EXPECT_EQ(StepOf("SportsPitch"), "Slab");
    EXPECT_TRUE(holes[0]->finished);
    // A height of exactly 0 in the ground's own vertices means that the dig has not touched them.
    for (const Ref<BuildingGroundProxyReceiver> untouched : {holes[1], holes[2]})
        for (const VertexIndex vertex : untouched->trackingVerts)
            ASSERT_EQ(site->ground->verts[vertex].z, 0) << untouched->build->project->name << " was dug into";
    const Vec3 floor = site->ground->WorldVertex(*holes[0]->trackingVerts.begin());
    // Under the slab that is poured next, nothing closes the hole: the pit's own floor is the first thing met.
    float met = -1e9f;
    // The ray starts 5 above the dug floor and runs 20 down, so it ends 15 below it. Triggers and
    // colliders that belong to a building are left out, and the highest of the remaining hits is
    // kept.
    for (const RaycastHit& hit : Physics::RaycastAll(floor + kUp * 5, kDown, 20, Physics::kDefaultMask))
        if (hit.collider && !hit.collider->isTrigger() && !hit.collider->GetInParents<Building>())
            met = std::max(met, hit.point.y);
    EXPECT_LT(met, site->transform().position().y - 0.5f) << "something solid closes the dug hole";
    Look("sports-ground-pitch-dug");
    // Skipping the dig must finish this hole alone, while the pitch waits at its slab and the
    // stand has not begun.
    SkipStepOf("SportsClubhouse");
    EXPECT_EQ(site->building, Part("SportsClubhouse")) << "the part worked on leads";
    EXPECT_TRUE(holes[2]->finished);
    EXPECT_FALSE(holes[1]->finished) << "the stand's hole is still to dig";
    EXPECT_EQ(StepOf("SportsPitch"), "Slab");
    SkipStepOf("SportsClubhouse");
    EXPECT_EQ(StepOf("SportsClubhouse"), "SportsKit");
    Look("sports-ground-clubhouse-slab");
    // Two skips take the pitch past its slab and the step after it. The wait that follows leaves
    // time for the clean-up to end by itself.
    for (int step = 0; step < 2; ++step) SkipStepOf("SportsPitch");
    Do("wait 3");
    EXPECT_EQ(StepOf("SportsPitch"), "ended") << "an ended part stays standing while the others run";
    EXPECT_FALSE(site->finished);
    // The lead must pass from the ended part to one that is still being built.
    EXPECT_NE(site->building, Part("SportsPitch"));
    Look("sports-ground-pitch-done");

    SaveAndRestart();
    // From here on the site is looked up anew, since the site and holes taken before the restart
    // belong to the game that was closed.
    ASSERT_TRUE(Site() && Site()->owned && !Site()->finished);
    Do("wait 3");
    EXPECT_EQ(StepOf("SportsPitch"), "ended");
    EXPECT_EQ(StepOf("SportsStand"), "DigSharedPit");
    EXPECT_EQ(StepOf("SportsClubhouse"), "SportsKit");
    // The pitch has all 4 of its steps done, the stand 0 and the clubhouse 2, so 6 of 12 gives
    // 0.5.
    EXPECT_NEAR(Site()->percentage, (4 + 0 + 2) / 12.0f, 1e-3);

    // The clubhouse needs only its kit skipped to reach its clean-up. The stand is still at its
    // dig, so two skips bring it to its last kit, which is skipped separately below.
    for (const std::string_view project : {"SportsClubhouse", "SportsStand", "SportsStand"}) SkipStepOf(project);
    // Vehicles on the stand's share were moved off as its ground was laid under them.
    Do("wait 2");
    Look("sports-ground-last-kit");
    SkipStepOf("SportsStand");
    Do("wait 3");
    ASSERT_TRUE(Site()->finished) << "the last part to end ends the landmark";
    EXPECT_TRUE(Site()->buildings.empty());
    EXPECT_TRUE(Site()->afterConstruction->activeInHierarchy());
    EXPECT_FALSE(Site()->ground->object().activeInHierarchy());
    EXPECT_FALSE(std::ranges::count(Session().currentConsructions, Ref<OnMapArea>(Site())));
    // Read once the landmark has finished, then compared after a further wait and again after the
    // restart, so a second payment at either point would show.
    const int paid = Company().profileData.coins;
    EXPECT_GT(paid, coinsAtStart);
    Do("wait 5");
    EXPECT_EQ(Company().profileData.coins, paid) << "the reward comes once";
    EXPECT_TRUE(std::ranges::any_of(Widgets::ListVisible(), [](const VisibleWidget& widget) {
        return widget.text == "Sports Ground";
    })) << "one summary covers the whole ground, not the part that ended last";
    Shot("sports-ground-summary");
    Do("tap Continue\nwait 1");
    Look("sports-ground-finished");

    SaveAndRestart();
    ASSERT_TRUE(Site());
    EXPECT_TRUE(Site()->finished);
    EXPECT_TRUE(Site()->afterConstruction->activeInHierarchy());
    EXPECT_FALSE(Site()->beforeConstruction->activeInHierarchy());
    EXPECT_EQ(Company().profileData.coins, paid);
    Do("wait 3");
    EXPECT_TRUE(Site()->buildings.empty()) << "no part comes back";
    EXPECT_FALSE(Site()->ground->object().activeInHierarchy());
    EXPECT_EQ(std::ranges::count_if(Company().plots,
                                    [](const PlotData& record) {
                                        // Records are matched to the landmark by its plot object.
                                        // One left unfinished could bring a part back on loading,
                                        // so none may remain.
                                        return record.plotObject == Site()->plotObj && !record.finishedBuilding;
                                    }),
              0)
        << "the parts' records are over";
    Look("sports-ground-restored");
}

} // namespace
} // namespace bw::driver
