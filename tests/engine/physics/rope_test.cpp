/*
 * Hangs a crate from a fixed beam on a linked rope and checks its resting height, its breaking and
 * its rebuilding. Hang builds the scene and keeps the crate in the fixture, so that a test can
 * follow the load once the physics has run.
 */
#include "engine/physics/rope.h"
#include "physics_test.h"

namespace bw {
namespace {

using testing::SizeIs;

class RopeTest : public PhysicsTest {
protected:
    /// A rope of 3 m from a fixed beam down to a crate that hangs 2.5 m below it.
    Rope& Hang(float crateMass, float breakForce = kInfinity) {
        Object& beam = Object::Create("Beam").At(kTown + kUp * 10);
        beam.Add<Rigidbody>(1).SetKinematic(true);
        crate = &Crate("Crate", kTown + kUp * 7, kOne, crateMass);
        Object& eye = crate->Child("Eye").At({0, 0.5f, 0});
        auto& rope = Object::Create("Rope").Add<Rope>();
        rope.start = &beam;
        rope.end = &eye;
        rope.length = 3;
        rope.linkCount = 10;
        rope.breakForce = breakForce;
        // The ends, length and link count are set first, because the links are laid from them. The
        // eye starts 2.5 m under the beam, so the 3 m rope begins with half a metre of slack.
        rope.Regenerate();
        return rope;
    }

    Object* crate = nullptr;
};

TEST_F(RopeTest, ARopeHangsItsLoadAtItsLengthThroughItsLinks) {
    Rope& rope = Hang(500);
    EXPECT_THAT(rope.Points(), SizeIs(12)); // The two ends and ten links.
    Run(4);
    EXPECT_NEAR(crate->transform().position().y, kTown.y + 10 - 3 - 0.5f, 0.05f);
    const auto points = rope.Points();
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(points[i].y, points[i - 1].y + 1e-3f);
}

TEST_F(RopeTest, ARopeThatBreaksLetsGoAndSaysSo) {
    Rope& rope = Hang(500, 2000); // Less than the crate weighs.
    int breaks = 0;
    rope.onBreak.Add(&rope, [&] { ++breaks; });
    Run(2);
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(rope.Points().empty());
    EXPECT_LT(crate->transform().position().y, kTown.y + 3);
}

TEST_F(RopeTest, RegeneratingLaysTheLinksAnewBetweenTheEnds) {
    Rope& rope = Hang(50);
    Run(1);
    rope.linkCount = 4;
    rope.Regenerate();
    Tick();
    EXPECT_THAT(rope.Points(), SizeIs(6));
    // Four, not fourteen: the ten old links are gone after the tick.
    EXPECT_EQ(rope.object().childCount(), 4);
}

} // namespace
} // namespace bw
