// The workshop's old slab broken up by the operator with the excavator's breaker, by input alone: the bucket changed
// for the breaker by the tool key, and the slab broken stand by stand round it.

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/jackhammer.h"
#include "game/machines/excavator/excavator.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr int kBreakPrice = 2500; ///< Coins of the workshop's breaking phase.

class BreakPlayTest : public PlayTest {
protected:
    // The tests use TrackedSite().building at once, so the job must have begun here.
    void SetUp() override { Do("company Breakers\ngrant vehicle HeavyExcavator\nbegin Lot1 Workshop\nwait 3"); }

    /// From high over the gate's corner of the site, looking down at the slab.
    void ShotOverTheSite(std::string_view name) {
        const Transform& site = TrackedSite().transform();
        const Vec3 eye = site.TransformPoint({14, 12, 18}), target = site.TransformPoint({0, 0, 0});
        const Vec3 look = target - eye;
        // Pitch counts downwards as positive, hence the minus. On a level site the eye is 12 m up
        // and 22.8 m away across the ground (from 14 and 18), which gives about 27.8 degrees.
        const float yaw = Atan2Deg(look.x, look.z), pitch = Atan2Deg(-look.y, Length(Vec2{look.x, look.z}));
        Do(fmt::format("view {} {} {} {} {}", eye.x, eye.y, eye.z, yaw, pitch));
        Shot(name);
        // Hands the view back, so that a shot taken next shows the game's own camera again.
        Do("view game");
    }
};

TEST_F(BreakPlayTest, TheBreakerOnTheExcavatorsArmBreaksTheOldSlabToItsPayAndLeavesItsRubbleForTheRoller) {
    Building& workshop = *TrackedSite().building;
    const Ref<BulldozingGround> slab = workshop.CurrentWork().As<BulldozingGround>();
    ASSERT_TRUE(slab);
    // Read before play, because by the end currentTask is the rolling task. Despite its name it is
    // compared below with crushed over total vertices, so it is a fraction of one.
    const float share = workshop.currentTask->minRequiredPercent;
    const int coins = Coins();
    bool shown = false;
    {
        Operator op(game, 1500);
        op.eachTick = [&] {
            // Shoots once, when half the vertices are crushed. The flag is set before the shots,
            // so if they advance the game and this callback runs again, it returns at once.
            if (shown || slab->crushedVerts < slab->vertexCount() / 2) return;
            shown = true;
            ShotOverTheSite("slab-breaking");
            Shot("slab-breaking-player");
        };
        op.PlayStep();
    }
    EXPECT_EQ(workshop.currentTask->taskAsset->taskName, "RollDebris");
    EXPECT_EQ(Coins(), coins + kBreakPrice);
    EXPECT_GE(float(slab->crushedVerts) / float(slab->vertexCount()), share);
    EXPECT_GT(slab->changedVertsInOther, 0) << "rubble lies on the pit for the roller";
    // A cast to a reference throws when the vehicle is no Excavator, so the test fails here and
    // does not go on with a null pointer.
    auto& excavator = dynamic_cast<Excavator&>(VehicleNamed("HeavyExcavator"));
    const Ref<Jackhammer> breaker = excavator.currentTool.As<Jackhammer>();
    ASSERT_TRUE(breaker) << "the breaker is on the arm";
    ShotOverTheSite("slab-broken");
    Shot("slab-broken-player");
}

TEST_F(BreakPlayTest, ARestartInTheMiddleOfTheBreakingKeepsTheBrokenSlabAndItsProgressAndTheOperatorBreaksTheRest) {
    const Ref<BulldozingGround> breaking = TrackedSite().building->CurrentWork().As<BulldozingGround>();
    ASSERT_TRUE(breaking);
    {
        // The player stops with a third of the slab broken.
        Operator op(game, 1500);
        op.stopWhen = [&] { return breaking->crushedVerts > breaking->vertexCount() / 3; };
        // Stopping early is expected to surface as a CommandError, which shows that the step ended
        // before it was complete.
        EXPECT_THROW(op.PlayStep(), CommandError);
    }
    // Heights and count are copied as plain values, so the comparison after the restart does not
    // depend on objects of the earlier session.
    std::vector<float> heights;
    for (const Vec3 vertex : breaking->verts) heights.push_back(vertex.z);
    const int crushed = breaking->crushedVerts;
    Do("save");
    Do("restart\nresume\nwait 3");

    // Site, building and slab are looked up afresh, since the references taken above belong to the
    // game before the restart.
    Building& workshop = *TrackedSite().building;
    const Ref<BulldozingGround> slab = workshop.CurrentWork().As<BulldozingGround>();
    ASSERT_TRUE(slab);
    // The loop below indexes the restored vertices by the saved count, so a difference in size has
    // to end the test first.
    ASSERT_EQ(slab->verts.size(), heights.size());
    for (std::size_t vertex = 0; vertex < heights.size(); ++vertex)
        ASSERT_NEAR(slab->verts[vertex].z, heights[vertex], 1e-3f) << vertex;
    EXPECT_EQ(slab->crushedVerts, crushed);
    ShotOverTheSite("slab-breaking-restored");

    // Carries on from the loaded state: reaching the next task shows that the restored progress
    // can still be completed.
    Do("operate 1500");
    EXPECT_EQ(workshop.currentTask->taskAsset->taskName, "RollDebris");
}

} // namespace
} // namespace bw::driver
