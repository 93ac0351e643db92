#include "game/vehicles/visuals/hydraulic.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A boom with an arm on a hinge at its tip, and a ram from the boom to a lug on the arm.
class RamTest : public EngineTest {
protected:
    RamTest() {
        boom.At({4000, 60, 2000}).Turned({0, 35, 0});
        Hydraulic& ram = cylinder.Add<Hydraulic>();
        ram.target = lug.transform();
        rod.Add<HydraulicArm>().target = lug.transform();
    }

    /// Where the tip of the 1 m rod, as stretched, is.
    Vec3 RodTip() const { return rod.transform().TransformPoint({0, 0, 1}); }

    Object& boom = Object::Create("Boom");
    Object& arm = boom.Child("Arm").At({0, 0.5f, 4});
    Object& lug = arm.Child("Lug").At({0, 1.2f, 0.6f});
    Object& cylinder = boom.Child("Cylinder").At({0, 1, 1});
    Object& rod = cylinder.Child("Rod");
};

TEST_F(RamTest, TheRodMeetsTheArmAtEveryAngleAndTheRamStaysInTheBoomsPlane) {
    // The last angles put the lug above and then behind the ram's base, where the aim has to turn over.
    for (const float degrees : {0.0f, 30.0f, -45.0f, 80.0f, 150.0f, -120.0f}) {
        arm.transform().SetLocalEuler({degrees, 0, 0});
        Tick();
        EXPECT_THAT(RodTip(), IsNear(lug.transform().position(), 1e-3f)) << "arm at " << degrees;
        EXPECT_NEAR(std::abs(Dot(cylinder.transform().right(), boom.transform().right())), 1, 1e-4f)
            << "arm at " << degrees;
    }
}

TEST_F(RamTest, ARamWhoseTargetStandsStillLeavesItsRotationAlone) {
    Tick();
    const Quat turnedByHand = Quat::Euler(10, 0, 0);
    cylinder.transform().SetLocalRotation(turnedByHand);
    Tick();
    EXPECT_EQ(cylinder.transform().localRotation(), Quat::Euler(10, 0, 0));

    boom.transform().Translate({0, 0, 1});
    Tick();
    EXPECT_THAT(RodTip(), IsNear(lug.transform().position(), 1e-3f));
}

} // namespace
} // namespace bw
