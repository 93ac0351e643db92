/*
 * Pins down edge cases of the vector helpers: NaN against infinity, the sense of a rotation, and
 * axes that are not of unit length.
 */
#include "game/session/vector_utils.h"

#include "support/engine_test.h"

namespace bw {
namespace {

using namespace VectorUtils;

TEST(VectorUtilsTest, CleaningTreatsNaNAndInfinityApart) {
    const Vec3 clamped = ClampAxis({kInfinity, -kInfinity, NAN}, 0, 6000);
    EXPECT_TRUE(std::isnan(clamped.z));
    EXPECT_EQ(ClampNaN(clamped, 0), (Vec3{6000, 0, 0}));

    EXPECT_TRUE(isClamped({NAN, 0, 0}, 0, 10));
    EXPECT_FALSE(isClamped({0, kInfinity, 0}, 0, 10));
    EXPECT_TRUE(isNaN(Vec3{0, kInfinity, 0}));
}

TEST(VectorUtilsTest, RightIsAYawAndRotateGoesTheOtherWay) {
    const Vec2 yawed = xz(Quat::Yaw(90) * kForward);
    EXPECT_THAT(Right(xz(kForward)), IsNear(yawed, 1e-6f));
    EXPECT_THAT(Rotate(xz(kForward), -90), IsNear(yawed, 1e-6f));
}

TEST(VectorUtilsTest, LocalCoordinatesNormaliseTheirAxes) {
    // From (1, 1) to (4, 5) is (3, 4). Along (0, 10), cut to unit length, that gives 4 and not 40;
    // the zero axis gives 0.
    EXPECT_EQ(ToLocalCoordinates({4, 5}, {0, 0}, {0, 10}, {1, 1}), (Vec2{0, 4}));
}

} // namespace
} // namespace bw
