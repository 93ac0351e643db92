/*
 * Exercises two ways of setting an excavator's arm without its drives: loading a saved record and
 * turning the tool directly. The first test moves the arm through its controls, saves, and has the
 * fixture replace the machine before each load. Poses are compared by the teeth's position in the
 * machine's own space, so a difference in where the machine stands does not count.
 */
#include "content/fleet/excavators/excavators.h"
#include "content/fleet/wheeled_vehicle.h"
#include "excavator_fixture.h"

namespace bw {
namespace {

class ExcavatorPoseTest : public ExcavatorTest {
protected:
    /// The teeth in the machine's own space: where the arm stands, wherever the machine does.
    Vec3 Teeth() const { return excavator->transform().InverseTransformPoint(bucket->endOfScoop->position()); }

    /// A new machine beside the first, given the record as the session gives a restored one: before its first tick.
    void Restore(const Vehicle::Variables& record) {
        // The old machine goes first, which leaves both pointers stale until they are assigned
        // again below. A reference to the old machine or bucket must not be kept across this call.
        excavator->object().DestroyNow();
        const Vec3 at = kTown + Vec3{0, fleet::kPivotHeight, 0};
        excavator = fleet::CompactExcavatorMachine().Instantiate(Pose{at, {}}).Get<Excavator>();
        bucket = excavator->scoop;
        excavator->LoadVariables(record);
    }
};

TEST_F(ExcavatorPoseTest, ARestoredMachineStandsWithItsArmAndModeAsSavedAndAnOlderOrDamagedRecordLeavesItAsMade) {
    MakeExcavator(kTown);
    const Vec3 asMade = Teeth();
    excavator->ReceiveInput("ChangeMode", 1);
    Hold("Rotation", 1, 1);
    Hold("BigArm", -1, 1.5f);
    Hold("SmallArm", 1, 1);
    Wait(1); // The parts catch up with their targets.
    const Vec3 moved = Teeth();
    // If the arm had hardly moved, the saved and the as-made poses would agree within the
    // tolerances below and the cases could not be told apart.
    ASSERT_GT(Distance(moved, asMade), 1) << "the arm moved";
    const Vehicle::Variables saved = excavator->SaveVariables();
    const float slew = excavator->chasisRotation, boom = excavator->angleBig, arm = excavator->angleSmall;

    Vehicle::Variables damaged = saved;
    // Every pose key is present but unusable: angles that are not finite, and four zeros, which as
    // a quaternion have no length to normalise.
    for (const char* key : {"slew", "boom", "arm"}) damaged[key] = "nan";
    for (const char* key : {"bodyTurn", "boomTurn", "armTurn"}) damaged[key] = "0 0 0 0";
    damaged["working"] = "yes";
    const struct {
        const char* what;
        // The empty braces in the second case bind a temporary to this reference. Brace
        // initialisation of the aggregate keeps it alive as long as the array.
        const Vehicle::Variables& record;
        Vec3 teeth;
        bool working;
    } cases[]{{"saved", saved, moved, true},
              {"older, without the pose", {}, asMade, false},
              {"damaged", damaged, asMade, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Restore(test.record);
        EXPECT_LT(Distance(Teeth(), test.teeth), 0.05f) << "at once, before the drives act";
        // Two seconds let the drives act. If the load set the parts but not their targets, the arm
        // would wander off now.
        Wait(2);
        EXPECT_LT(Distance(Teeth(), test.teeth), 0.1f) << "and held there";
        EXPECT_TRUE(IsFinite(Teeth()));
        EXPECT_EQ(excavator->isWorking, test.working);
    }
    // The loop ended on the damaged record, so the good one is loaded again before its angles are
    // compared.
    Restore(saved);
    EXPECT_FLOAT_EQ(excavator->chasisRotation, slew);
    EXPECT_FLOAT_EQ(excavator->angleBig, boom);
    EXPECT_FLOAT_EQ(excavator->angleSmall, arm);
    Hold("SmallArm", -1, 0.5f);
    EXPECT_LT(excavator->angleSmall, arm) << "the controls go on from the restored angles";
}

TEST_F(ExcavatorPoseTest, TheToolTurnsAtOnceWithinItsRange) {
    MakeExcavator(kTown);
    const float low = excavator->bucketMinAngle, high = excavator->bucketMaxAngle;
    const Quat made = bucket->transform().localRotation();
    const struct {
        // Requests past either end stop at that end, and one that is not a number gives the low
        // end. The last row also needs zero to lie within the range.
        float asked, turned;
    } cases[]{{high - 10, high - 10}, {high + 90, high}, {low - 90, low}, {std::nanf(""), low}, {0, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.asked);
        excavator->TurnToolTo(test.asked);
        EXPECT_FLOAT_EQ(excavator->ToolTurn(), test.turned);
        // The angle between two rotations has no sign, so it is compared with the size of the
        // turn. The rotation as made counts as turn zero.
        EXPECT_NEAR(Angle(bucket->transform().localRotation(), made), std::abs(test.turned), 0.1f);
    }
}

} // namespace
} // namespace bw
