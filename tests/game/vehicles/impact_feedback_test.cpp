#include "driving_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/session/game_settings.h"
#include "game/vehicles/driving/impact_feedback.h"

namespace bw {
namespace {

class ImpactFeedbackTest : public DrivingTest {
protected:
    /// The strongest shake asked for while a block falls on the truck's roof from so high.
    float StrongestShake(float dropMetres, bool driven, bool vibration) {
        GameSettings::Instance().SetVibrationValue(vibration);
        Object& truck = Truck();
        truck.Add<ImpactFeedback>();
        if (driven) Drive(truck);
        Run(1);
        float strongest = 0;
        Input::RumbleRequested().Add(
            [&strongest](float strength, float /*seconds*/) { strongest = std::max(strongest, strength); });
        Object& block = Object::Create("Block").At(kTown + Vec3{0, 3 + dropMetres, 0});
        block.Add<BoxCollider>(Vec3{1, 1, 1});
        block.Add<Rigidbody>(500.0f);
        Run(2);
        Input::RumbleRequested().Clear();
        truck.DestroyNow();
        block.DestroyNow();
        return strongest;
    }
};

TEST_F(ImpactFeedbackTest, OnlyAHardKnockOnTheDrivenVehicleShakesAndOnlyWithVibrationOn) {
    struct Case {
        float drop;
        bool driven, vibration, shakes;
    };
    for (const Case c : {Case{6, true, true, true}, Case{0, true, true, false}, Case{6, false, true, false},
                         Case{6, true, false, false}}) {
        const float shake = StrongestShake(c.drop, c.driven, c.vibration);
        EXPECT_EQ(shake > 0, c.shakes) << "drop " << c.drop << " m, driven " << c.driven << ", vibration "
                                       << c.vibration;
        EXPECT_LE(shake, 1);
    }
}

} // namespace
} // namespace bw
