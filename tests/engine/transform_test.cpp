/*
 * Checks rotations and parenting against poses worked out by hand, including the inputs where the
 * usual formulas divide by zero or lose an axis.
 */
#include "support/engine_test.h"

namespace bw {
namespace {

using TransformTest = EngineTest;

TEST(QuatTest, EulerAnglesApplyZThenXThenYAndReadBackPositive) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-6f));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right. The reverse
    // order would end at left.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-6f));

    // X reads back within 90 degrees of level, so 100 becomes 80 with the other two turned by 180.
    // At 90, Y and Z share an axis and only 40 - 10 = 30 remains, given to Y; at -90 it is 40 + 10
    // = 50.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{100, 0, 0}, {80, 180, 180}},
        {{90, 40, 10}, {90, 30, 0}},  {{-90, 40, 10}, {270, 50, 0}},      {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& [given, read] : cases) EXPECT_THAT(Quat::Euler(given).ToEuler(), IsNear(read, 1e-3f));
}

TEST(QuatTest, LookAndFromToCopeWithDegenerateDirections) {
    EXPECT_LT(Angle(Quat::Look({1, 0, 1}), Quat::Yaw(45)), 1e-3f);
    // Looking straight down is parallel to the up direction, and opposite directions below have no
    // cross product to turn about.
    EXPECT_THAT(Quat::Look(kDown) * kForward, IsNear(kDown, 1e-6f));
    EXPECT_THAT(Quat::FromTo(kUp, kDown) * kUp, IsNear(kDown, 1e-6f));
    EXPECT_EQ(Quat::Look(kZero), Quat{});
}

TEST_F(TransformTest, RotationsAreNormalisedAndZeroIsNone) {
    Transform& transform = Object::Create("Thing").transform();
    transform.SetRotation({0, 2, 0, 0});
    EXPECT_EQ(transform.rotation(), (Quat{0, 1, 0, 0}));
    transform.SetRotation({0, 0, 0, 0});
    EXPECT_EQ(transform.rotation(), Quat{});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseAndScaleThenFollows) {
    Object& parent = Object::Create("Parent").At({4000, 55, 2500}).Turned({0, 90, 0}).Scaled({2, 2, 2});
    Object& child = Object::Create("Child").At({4002, 55, 2500}).Turned({0, 30, 0});
    child.SetParent(parent);
    // The parent's forward points along world X, so an offset of 2 at scale 2 is one local unit
    // forward.
    EXPECT_THAT(child.transform().localPosition(), IsNear(kForward, 1e-4f));
    EXPECT_THAT(child.transform().worldScale(), IsNear(kOne, 1e-5f));
    EXPECT_NEAR(child.transform().euler().y, 30, 1e-3f);

    parent.Turned(kZero);
    // Turned back, the parent carries that unit along world Z: 2500 + 1 * 2.
    EXPECT_THAT(child.transform().position(), IsNear(Vec3{4000, 55, 2502}, 1e-3f));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

} // namespace
} // namespace bw
