/*
 * Checks number helpers at their limits, the handedness of space, and the clock and random source
 * that a test engine supplies. The first two groups call plain functions and need no engine; the
 * last restarts it to compare runs.
 */
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

#include <climits>

namespace bw {
namespace {

TEST(MathTest, ScalarHelpersHoldAtTheirEdges) {
    // Results are held as floats so that whole-number helpers fit the same table; INT_MIN is a
    // power of two and survives this exactly. LerpAngle does not wrap its result: halfway from 350
    // to 10 is 360, not 0.
    const struct {
        const char* what;
        float got, expected;
    } cases[] = {
        {"Lerp clamps above", Lerp(0, 10, 1.5f), 10},
        {"Lerp clamps below", Lerp(0, 10, -1), 0},
        {"a vector lerp clamps", Lerp(Vec3{}, kOne, 2).y, 1},
        {"the unclamped lerp runs on", LerpUnclamped(0, 10, 1.5f), 15},
        {"InverseLerp between equal ends", InverseLerp(3, 3, 5), 0},
        {"Repeat of a negative", Repeat(-30, 360), 330},
        {"DeltaAngle goes the short way over 0", DeltaAngle(350, 10), 20},
        {"DeltaAngle backwards over 0", DeltaAngle(10, 350), -20},
        {"LerpAngle over 0", LerpAngle(350, 10, 0.5f), 360},
        {"RoundToInt takes halves to even", float(RoundToInt(2.5f)), 2},
        {"RoundHalfUp takes halves up", float(RoundHalfUp(2.5f)), 3},
        {"TruncateToInt of NaN", float(TruncateToInt(NAN)), 0},
        {"TruncateToInt saturates", float(TruncateToInt(-1e20f)), float(INT_MIN)},
        {"Clamp tests the lower bound first", Clamp(5, 10, 0), 10},
    };
    for (const auto& [what, got, expected] : cases) EXPECT_FLOAT_EQ(got, expected) << what;
    // Comparisons with NaN are false, so neither bound catches it.
    EXPECT_TRUE(std::isnan(Clamp(NAN, 0, 1))) << "a NaN passes a clamp";
}

// With x to the right, y up and z forward, a positive yaw turns clockwise seen from above, taking
// right to back.
TEST(MathTest, SpaceIsLeftHandedAndRotationLerpsClamp) {
    EXPECT_THAT(Cross(kRight, kUp), IsNear(kForward, 0));
    EXPECT_THAT(Quat::Yaw(90) * kRight, IsNear(kBack, 1e-6f));
    EXPECT_LT(Angle(Slerp(Quat{}, Quat::Yaw(90), 3), Quat::Yaw(90)), 1e-3f);
    EXPECT_LT(Angle(Lerp(Quat{}, Quat::Yaw(90), -1), Quat{}), 1e-3f);
}

using InjectedTest = EngineTest;

TEST_F(InjectedTest, TheClockAndTheRandomSourceComeFromTheEngine) {
    EXPECT_EQ(Clock::Utc().ToIso(), "2026-07-01T12:00:00");
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(Clock::Local().ToIso(), "2026-07-01T12:00:02") << "the wall clock ignores the time scale";

    std::vector<float> drawn;
    for (int run = 0; run < 2; ++run) {
        Restart();
        for (int i = 0; i < 3; ++i) drawn.push_back(Random::Shared().Range(-1, 1));
    }
    // A restart begins the random sequence again, so the three draws of each run agree. The next
    // check rules out a source that repeats one value.
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.begin() + 3, drawn.begin() + 3));
    EXPECT_NE(drawn[0], drawn[1]);
}

} // namespace
} // namespace bw
