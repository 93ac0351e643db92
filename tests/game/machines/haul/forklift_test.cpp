/*
 * Drives a small forklift built from plain boxes against pallets, beds and other obstacles. A
 * pallet resting in the fork trigger becomes snapped and rises with the carriage; tilting the mast
 * past the snap angle releases it, and lowering then leaves it on whatever stands below. The box
 * under the forks decides what stops them going down. Controls go through the shared steering
 * event, and results are read after enough ticks for the trigger to notice contacts.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/machines/forklift/fork_trigger.h"
#include "game/machines/forklift/forklift.h"
#include "haul_fixture.h"

namespace bw {
namespace {

constexpr float kForkStart = 0.3f;  ///< The carriage's height to begin with; the forks' top is 2.5 cm above it.
constexpr float kForkReach = 1.75f; ///< From the forklift's middle to the middle of its forks.
constexpr float kBlockTop = 0.25f;  ///< Of the two blocks on which a pallet is set down.

class ForkliftTest : public HaulTest {
protected:
    Forklift& MakeForklift(Vec3 at) {
        Object& root = Object::Create("Forklift").At(at).OnLayer(layers::kVehicle);
        // Kept inactive until the parts are linked to each other, so that the machine does not
        // start half assembled.
        root.SetActive(false);
        root.Add<Rigidbody>(3000).SetKinematic(true);
        root.Child("Chassis").At({0, 0.9f, 0}).Add<BoxCollider>(Vec3{1.2f, 1.5f, 2});
        Object& mast = root.Child("Mast").At({0, 0, 1.1f});
        Object& fork = mast.Child("Fork").At({0, kForkStart, 0});
        // The mast already stands 1.1 ahead of the middle, so the tines need just 1.75 - 1.1 =
        // 0.65 more to be centred at the reach.
        const float along = kForkReach - 1.1f;
        RefList<Collider> tines;
        for (const float side : {-0.35f, 0.35f})
            tines.push_back(fork.Child("Tine").At({side, 0, along}).Add<BoxCollider>(Vec3{0.15f, 0.05f, 1.1f}));
        // The trigger spans 0.05 to 0.55 above the carriage, while the tines end at 0.025. It
        // therefore sees what lies on the forks and not the tines' own height.
        Object& trigger = fork.Child("ForkTrigger").At({0, 0.3f, along});
        trigger.Add<BoxCollider>(Vec3{1, 0.5f, 1.1f}).SetTrigger(true);
        auto& forks = trigger.Add<ForkTrigger>();
        forks.forkColliders = tines;
        forks.defaultColliderLayer = layers::kVehicle;
        forks.transportColliderLayer = layers::kWheelColiderIgnore;
        forks.newColliderParent = fork.Child("HeldColliders").transform();
        forks.productsParent = fork.Child("Held").transform();
        forks.mSnapAngle = 3;
        // Has no collider; the forklift gets it as its check box. Taken as a unit box at this
        // scale it lies 3.5 to 8.5 cm below the carriage, 1 cm clear of the tines' underside.
        fork.Child("UnderForks").At({0, -0.06f, along}).Scaled({0.9f, 0.05f, 1});

        auto& forklift = root.Add<Forklift>();
        forklift.fork = fork.transform();
        forklift.rotatingArm = mast.transform();
        forklift.lowerLimit = -10;
        forklift.upperLimit = 10;
        forklift.forkMinHeight = 0.05f;
        forklift.checkBoxTransform = fork.Find("UnderForks")->transform();
        forks.parentForklift = forklift;
        root.SetActive(true);
        // The tests read the forklift's forkTrigger, which is not assigned above. It is in place
        // once the root has been activated and ticked.
        Tick();
        return forklift;
    }

    /// Holds a control for so long, and lets it go.
    void Hold(std::string_view action, float value, float seconds) {
        Press(action, value);
        Wait(seconds);
        Press(action, 0);
    }

    // Height within the mast, not above the ground. The two agree only while the forklift stands
    // at ground level with its mast upright.
    static float ForkHeight(const Forklift& forklift) { return forklift.fork->localPosition().y; }
};

TEST_F(ForkliftTest, ItLiftsAPalletAndSetsItDown) {
    Forklift& forklift = MakeForklift(kTown);
    ForkTrigger& forks = *forklift.forkTrigger;
    // The blocks reach from 0.5 to 0.6 either side of the middle, under the pallet's outer edges.
    // The tines, from 0.275 to 0.425, pass down between them.
    for (const float side : {-0.55f, 0.55f})
        Object::Create("Block")
            .At(kTown + Vec3{side, kBlockTop / 2, kForkReach})
            .OnLayer(layers::kGround)
            .Add<BoxCollider>(Vec3{0.1f, kBlockTop, 1.2f});
    // The pallet starts with its underside at 0.33, 5 mm above the top of the tines, and settles
    // onto them.
    DragableObject& pallet = Pallet(kTown + Vec3{0, kForkStart + 0.03f, kForkReach}, {1.2f, 0.3f, 1.2f});
    Wait(0.5f);
    ASSERT_THAT(forks.snappedProducts, testing::ElementsAre(Ref<DragableObject>(pallet))) << "centred on the forks";

    const float resting = pallet.transform().position().y;
    Hold("armMovement", 1, 3);
    EXPECT_NEAR(ForkHeight(forklift), kForkStart + 0.6f, 0.02f) << "a fifth of a metre a second";
    EXPECT_NEAR(pallet.transform().position().y, resting + 0.6f, 0.03f) << "it rose with the forks";

    // Two seconds give about 4 degrees, past the limit of 3 at which the forks let go.
    Hold("armRotation", 1, 2); // Past the snap angle, 2 degrees a second.
    EXPECT_GT(forklift.CurrentAngle(), forks.mSnapAngle);
    EXPECT_TRUE(forks.snappedProducts.empty());
    EXPECT_FALSE(pallet._rigidbody->isKinematic());
    EXPECT_FALSE(pallet.object().parent());
    EXPECT_TRUE(pallet.colliders.front()->object().IsWithin(pallet.object()));

    // Five seconds would lower the forks by a metre, more than the 0.9 they stand at, so where
    // they end is set by a stop and not by the time running out.
    Hold("armMovement", -1, 5);
    EXPECT_NEAR(pallet.transform().position().y, kTown.y + kBlockTop, 0.03f) << "set down on the blocks";
    EXPECT_GT(ForkHeight(forklift), forklift.forkMinHeight) << "stopped above the ground by the box under the forks";
    EXPECT_LT(ForkHeight(forklift) + 0.025f, kBlockTop) << "the forks free under the pallet";

    // Backs out by 4.5 metres in steps of 5 cm, with a tick for each so that the trigger sees the
    // pallet leave.
    for (int tick = 0; tick < 90; ++tick) {
        forklift.transform().Translate(kBack * 0.05f);
        Tick();
    }
    EXPECT_TRUE(forks.products.empty()) << "the forks have left it";
    EXPECT_NEAR(pallet.transform().position().y, kTown.y + kBlockTop, 0.03f) << "left where it was set down";
}

TEST_F(ForkliftTest, APalletDestroyedOnTheForksIsForgotten) {
    Forklift& forklift = MakeForklift(kTown);
    DragableObject& pallet = Pallet(kTown + Vec3{0, kForkStart + 0.03f, kForkReach}, {1.2f, 0.3f, 1.2f});
    Wait(0.5f);
    ASSERT_EQ(forklift.forkTrigger->snappedProducts.size(), 1u);
    pallet.object().Destroy(); // As a delivery counts it.
    Wait(0.2f);
    // The trigger keeps two lists, what it touches and what it holds, and a destroyed pallet must
    // go from both.
    EXPECT_TRUE(forklift.forkTrigger->products.empty());
    EXPECT_TRUE(forklift.forkTrigger->snappedProducts.empty());
}

TEST_F(ForkliftTest, ItTakesAPalletOffAnOpenBedWhetherTheForksMeetThePalletOrTheBedFirst) {
    // Coming in from beside the bed, the forks reach the bed first where the pallet lies within its edge, and the
    // pallet first where it hangs out over the edge.
    struct Case {
        const char* name;
        float beyondTheEdge; ///< Metres of the pallet out over the bed's edge; less than none lies within it.
    };
    for (const Case& c : {Case{"within the edge", -0.2f}, Case{"over the edge", 0.3f}}) {
        Flatbed& truck = MakeFlatbed(kTown);
        CargoContainer& bed = Bed(truck);
        Press("Platforms");
        ASSERT_TRUE(bed.isOpen);
        // With nothing added the pallet's right side is flush with the floor's edge. The case's
        // figure then shifts it, 0.2 inside or 0.3 outside.
        const float across = kFloor.x - kPalletSize.x / 2 + c.beyondTheEdge;
        DragableObject& pallet = Pallet(OnFloor(bed, across, kFloor.y / 2));
        Wait(0.5f);
        // From the right, the forks' top just under the floor, so that they meet nothing but the trigger sees the
        // pallet on them; it slides in until they lie under the pallet's middle.
        const Vec3 target = pallet.transform().position();
        Forklift& forklift = MakeForklift(kTown);
        // The carriage at 0.3 plus 0.025 to the top of the tines makes 0.325, and 5 mm of
        // clearance gives 0.33. Lowering the whole forklift by that from the floor's height lets
        // the tines pass just under it.
        const float forksTop = kForkStart + 0.025f + 0.005f;
        // Turned to face left, the forks' middle lies 1.75 to the left of the forklift, so they
        // begin 2 metres short of the pallet's middle.
        forklift.transform().SetPose(
            {Vec3{target.x + kForkReach + 2, kTown.y + kFloorHeight - forksTop, target.z}, Quat::Yaw(-90)});
        ASSERT_THAT(forklift.transform().forward(), IsNear(kLeft, 1e-4f));
        Tick();
        ForkTrigger& forks = *forklift.forkTrigger;
        // About 100 steps of 2 cm. The goal was read beforehand, so a pallet pushed along by the
        // forks does not move it.
        while (forks.transform().position().x > target.x) {
            forklift.transform().Translate(kLeft * 0.02f);
            Tick();
        }
        Wait(0.5f);
        EXPECT_THAT(forks.snappedProducts, testing::ElementsAre(Ref<DragableObject>(pallet))) << c.name;
        forklift.object().DestroyNow();
        pallet.object().DestroyNow();
        truck.object().DestroyNow();
        Tick();
    }
}

TEST_F(ForkliftTest, TheForksGoDownOntoBedsAndPalletsButNotOntoTheGroundOrAnotherVehicle) {
    struct Case {
        const char* name;
        Layer layer;
        bool pallet;
        bool lowers;
    };
    for (const Case& c :
         {Case{"a bed's floor", layers::kTrailer, false, true}, Case{"a pallet", layers::kProduct, true, true},
          Case{"the ground", layers::kGround, false, false}, Case{"another vehicle", layers::kVehicle, false, false}}) {
        Forklift& forklift = MakeForklift(kTown + kForward * 10);
        // The thing is put where the check box is now, so it is met from the first tick of
        // lowering.
        const Vec3 under = forklift.checkBoxTransform->position();
        Object& thing = Object::Create("Thing").At(under).OnLayer(c.layer);
        if (c.pallet) thing.Add<DragableObject>();
        if (c.layer == layers::kVehicle) thing.Add<Rigidbody>().SetKinematic(true);
        // 0.4 wide, it fits between the tines, whose inner sides are 0.55 apart, and 2 cm thick,
        // it lies within the check box's height. The tines themselves do not touch it.
        thing.Add<BoxCollider>(Vec3{0.4f, 0.02f, 0.4f});
        Tick();
        const float before = ForkHeight(forklift);
        // Free to move, the forks go down about 4 cm in this time; held, they must not go down at
        // all.
        Hold("armMovement", -1, 0.2f);
        EXPECT_EQ(ForkHeight(forklift) < before, c.lowers) << c.name;
        forklift.object().DestroyNow();
        thing.DestroyNow();
        Tick();
    }
}

TEST_F(ForkliftTest, EveryMoveTakesItHome) {
    Forklift& forklift = MakeForklift(kTown);
    forklift.transform().SetPose({kTown + kRight * 5, Quat::Yaw(40)});
    // The place and heading given here differ from both where it stands and where it was made. The
    // checks want it back where it was made, so the arguments must have no effect.
    forklift.MoveToPosition(kTown + kForward * 50, Quat::Yaw(90));
    const Vec3 at = forklift.transform().position();
    // Height is left out of the comparison; only the spot on the ground and the heading are
    // checked.
    EXPECT_THAT((Vec2{at.x, at.z}), IsNear(Vec2{kTown.x, kTown.z}, 0.01f));
    EXPECT_NEAR(forklift.transform().euler().y, 0, 0.1f);
}

} // namespace
} // namespace bw
