/*
 * Builds a bucket machine from bare objects over a pit and checks how far its shovel angle travels
 * under held input and how its load shrinks as dirt drops. MakeLoader wires the transforms, the
 * tool and the dropper by hand and ticks once, so a test gets a machine that has already started.
 * An input value acts through the ticks that follow it, until a zero ends it.
 */
#include "engine/physics/rigidbody.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/pit_fixture.h"
#include "game/machines/loader/loader.h"
#include "game/machines/loader/rolling_tool.h"

namespace bw {
namespace {

class LoaderTest : public PitTest {
protected:
    /// A loader with its bucket, floating over the middle of the pit.
    Loader& MakeLoader() {
        // Hidden while its parts are wired, and made active only once every reference is set.
        Object& machine = Object::Create("Loader").Hidden().At({0, 3, 0});
        machine.Add<Rigidbody>(5000).useGravity = false;
        Object& frame = machine.Child("Frame");
        Object& bucket = frame.Child("Bucket");
        auto& tool = bucket.Add<RollingTool>();
        tool.isLoader = true;
        tool.capacity = 10;
        tool.quantityPerDrop = 0.5f;
        tool.minDropXAngle = -1; // It tips only when told to.
        auto& dropper = bucket.Child("Dropper").Add<DirtDropper>();
        dropper.targetLayer = kDefaultLayer;
        tool.dropper = dropper;
        auto& made = machine.Add<Loader>();
        made.loaderToShovel = frame.transform();
        made.shovel = bucket.transform();
        made.rollingTool = tool;
        machine.SetActive(true);
        Tick();
        return made;
    }
};

TEST_F(LoaderTest, TheBucketMovesOffBothEndsOfItsRangeEvenWhenItsLowestAngleIsAboveZero) {
    Loader& loader = MakeLoader();
    loader.minShovelAngle = 5;
    // The upward pass comes first, so the loop leaves the bucket at its lowest angle, where the
    // last check has to begin.
    for (const float tip : {1.f, -1.f}) {
        SCOPED_TRACE(tip);
        loader.ReceiveInput("RollerShovelRotation", tip);
        Tick(120);
        loader.ReceiveInput("RollerShovelRotation", 0);
        EXPECT_EQ(loader.currentShovelAngle, tip > 0 ? loader.maxShovelAngle : loader.minShovelAngle);
    }
    loader.ReceiveInput("RollerShovelRotation", 1);
    Tick(10);
    EXPECT_GT(loader.currentShovelAngle, loader.minShovelAngle) << "it tips again from its lowest angle";
}

TEST_F(LoaderTest, ATippedBucketLosesWhatThePitTookAndATooFullPitLeavesItsLoad) {
    MakePit();
    Loader& loader = MakeLoader();
    RollingTool& tool = *loader.rollingTool;
    tool.SetQuantity(10);
    ASSERT_TRUE(tool.DropDirt());
    EXPECT_FLOAT_EQ(tool.quantity(), 9.5f) << "the whole offer went into the pit";

    pit->LockGround();
    // The locked ground takes nothing, so the drop reports false and the load stays at 10 - 0.5 =
    // 9.5.
    EXPECT_FALSE(tool.DropDirt());
    EXPECT_FLOAT_EQ(tool.quantity(), 9.5f);

    // With isLoader off, SetQuantity(3) is ignored and the old 9.5 remains.
    tool.isLoader = false;
    tool.SetQuantity(3);
    EXPECT_FLOAT_EQ(tool.quantity(), 9.5f) << "a drum carries nothing";
}

} // namespace
} // namespace bw
