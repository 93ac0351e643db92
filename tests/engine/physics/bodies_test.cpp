/*
 * Checks rigid bodies by running small scenes and comparing where things end up with figures
 * worked out by hand. Scenes are built around kTown, whose height is the surface of the ground, so
 * a one-metre crate rests with its centre 0.5 above it. Tests often let a scene settle first, then
 * push, move or switch something, run on and compare. Where a body must not move at all, positions
 * are compared exactly instead of within a tolerance.
 */
#include "physics_test.h"

#include <cstring>

namespace bw {
namespace {

class BodiesTest : public PhysicsTest {};

TEST_F(BodiesTest, ACrateFallsOntoTheGroundThenSleepsWithoutCreeping) {
    Ground();
    Object& crate = Crate("Crate", kTown + Vec3{0, 3, 0}, kOne, 500);
    auto& body = *crate.Get<Rigidbody>();

    Run(3);
    EXPECT_THAT(crate.transform().position(), IsNear(kTown + kUp * 0.5f, 0.01f));
    EXPECT_TRUE(body.IsSleeping());

    const Vec3 rest = crate.transform().position();
    Run(10);
    // Exact equality over ten seconds: a sleeping body may not drift by even one rounding step.
    EXPECT_EQ(crate.transform().position(), rest);

    body.AddForce({5000, 0, 0});
    EXPECT_FALSE(body.IsSleeping());
    Tick();
    EXPECT_GT(crate.transform().position().x, rest.x);
}

// Each tick moves the crate by 0.01 / 60, about 0.00017 m. Between 2048 and 4096 neighbouring
// floats lie 0.00024 apart, so adding such steps to a plain float coordinate there would give a
// wrong distance. Over 0.9 s the way is 0.009 m.
TEST_F(BodiesTest, ASlowBodyFarFromTheOriginStillMoves) {
    Object& crate = Crate("Crate", kTown + kUp * 10, kOne, 1);
    auto& body = *crate.Get<Rigidbody>();
    body.useGravity = false;
    body.drag = body.angularDrag = 0;
    body.SetVelocity({0.01f, 0, 0}); // One centimetre a second, for less than the still second that puts it to sleep.

    Run(0.9f);
    EXPECT_NEAR(crate.transform().position().x - kTown.x, 0.009f, 0.001f);
}

struct Push {
    ForceMode mode;
    Vec3 velocityAfterOneTick; ///< Of a 2 kg body pushed by (6, 0, 0) in one tick.
};

class PushTest : public BodiesTest, public testing::WithParamInterface<Push> {};

// Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the length
// of a tick, and VelocityChange is taken as it is. Drag is switched off because it would take a
// little from the result.
TEST_P(PushTest, EachModeOfForceTakesMassAndTimeAsItSays) {
    Object& crate = Crate("Crate", kTown + kUp * 10, kOne, 2);
    auto& body = *crate.Get<Rigidbody>();
    body.useGravity = false;
    body.drag = 0;

    body.AddForce({6, 0, 0}, GetParam().mode);
    Tick();
    EXPECT_THAT(body.velocity(), IsNear(GetParam().velocityAfterOneTick, 1e-4f));
}

constexpr float kTick = 1.0f / 60;
// In numbers: 6 / 2 / 60 = 0.05, 6 / 60 = 0.1, 6 / 2 = 3 and plain 6.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         testing::Values(Push{ForceMode::Force, {3 * kTick, 0, 0}},
                                         Push{ForceMode::Acceleration, {6 * kTick, 0, 0}},
                                         Push{ForceMode::Impulse, {3, 0, 0}},
                                         Push{ForceMode::VelocityChange, {6, 0, 0}}));

// The impulse acts at once, so no tick is needed before reading. The velocity is 60 / 6 = 10; the
// arm of one metre up makes a turning impulse of -60 about z, and -60 / 4 = -15.
TEST_F(BodiesTest, AForceOffTheCentreTurnsTheBodyAndPointsMoveWithTheTurn) {
    Object& crate = Crate("Crate", kTown + kUp * 10, {2, 2, 2}, 6);
    auto& body = *crate.Get<Rigidbody>();
    body.useGravity = false;
    body.drag = body.angularDrag = 0;

    // Up at the top edge, pushed sideways: a turn about z, and a drift along x.
    body.AddForceAtPosition({60, 0, 0}, crate.transform().position() + kUp, ForceMode::Impulse);
    EXPECT_THAT(body.velocity(), IsNear(Vec3{10, 0, 0}, 1e-4f));
    // A solid cube of 6 kg and 2 m resists with 4 kg m2.
    EXPECT_THAT(body.angularVelocity(), IsNear(Vec3{0, 0, -15}, 1e-3f));

    const Vec3 top = crate.transform().position() + kUp;
    // The turn of -15 about z moves a point one metre above the centre by +15 along x and one
    // below by -15. Added to the drift of 10, this gives 25 and -5.
    EXPECT_THAT(body.GetPointVelocity(top), IsNear(Vec3{25, 0, 0}, 1e-3f));
    EXPECT_THAT(body.GetPointVelocity(top - 2 * kUp), IsNear(Vec3{-5, 0, 0}, 1e-3f));
}

TEST_F(BodiesTest, DragTakesItsShareOfTheVelocityEachSecond) {
    Object& crate = Crate("Crate", kTown + kUp * 10, kOne, 1);
    auto& body = *crate.Get<Rigidbody>();
    body.useGravity = false;
    body.drag = 0.5f;
    body.SetVelocity({10, 0, 0});
    Run(1);
    // Drag is applied tick by tick, which leaves about 6.053. Smooth decay over the second would
    // leave about 6.065, outside the tolerance.
    EXPECT_NEAR(body.velocity().x, 10 * std::pow(1 - 0.5f / 60, 60), 0.01f);
}

TEST_F(BodiesTest, APalletRidesOnAMovingBed) {
    Ground();
    // A kinematic bed driven along by its transform, as a lift or a conveyor is.
    Object& bed = Crate("Bed", kTown + Vec3{0, 1, 0}, {3, 0.2f, 6});
    bed.Add<Rigidbody>(2000).SetKinematic(true);
    // The top of the bed is at 1.1, so a pallet one metre tall has its centre at 1.6.
    Object& pallet = Crate("Pallet", kTown + Vec3{0, 1.6f, 0}, {1.2f, 1, 1.2f}, 1500);
    Run(1.5f);
    const Vec3 onBed = pallet.transform().position() - bed.transform().position();

    // Forward and a little upward, gathering speed for a second at what the pallet's grip can follow.
    const Vec3 topSpeed{0, 0.2f, 2};
    for (int tick = 0; tick < 240; ++tick) {
        // The factor grows from 0 to 1 over the first 60 ticks, an acceleration of 2 m/s2 along z,
        // and then stays. The bed travels about 7 m in all, against an allowed slip of 0.05.
        bed.transform().Translate(topSpeed * (std::min(float(tick) / 60, 1.0f) * kTick));
        Tick();
    }
    EXPECT_THAT(pallet.transform().position() - bed.transform().position(), IsNear(onBed, 0.05f));
}

TEST_F(BodiesTest, APalletRidesOnTheBedOfADrivenTruck) {
    Ground().Get<BoxCollider>()->material.friction = 0; // The truck glides on it, pushed by a force.
    Object& truck = Crate("Truck", kTown + Vec3{0, 1, 0}, {3, 2, 8}, 12000);
    Object& pallet = Crate("Pallet", kTown + Vec3{0, 2.5f, 0}, {1.2f, 1, 1.2f}, 1500);
    Run(2);
    const Vec3 onBed = pallet.transform().position() - truck.transform().position();

    auto& body = *truck.Get<Rigidbody>();
    for (int tick = 0; tick < 180; ++tick) {
        body.AddForce({0, 0, 12000}); // Picks up speed at 1 m/s2, well below what the pallet's grip holds.
        Tick();
    }
    // The force also has to carry the pallet: 12000 N on 13500 kg is about 0.89 m/s2, or 2.67 m/s
    // after three seconds.
    EXPECT_GT(body.velocity().z, 2.5f);
    EXPECT_THAT(pallet.transform().position() - truck.transform().position(), IsNear(onBed, 0.05f));
}

/// How a forklift's forks are built: a collider of the machine's own body, or a kinematic body of their own below it.
class ForksTest : public BodiesTest, public testing::WithParamInterface<bool> {};

TEST_P(ForksTest, RaisedForksLiftASleepingPalletAndCarryItWithTheMachine) {
    const bool forksHaveABody = GetParam();
    Ground().Get<BoxCollider>()->material.friction = 0; // The machine glides on it, pushed by a force.
    Object& forklift = Crate("Forklift", kTown + Vec3{0, 1, 0}, {1.5f, 2, 3}, 4000);
    Object& forks = forklift.Child("Forks").At({0, -0.85f, 2.5f});
    forks.Add<BoxCollider>(Vec3{1, 0.1f, 2});
    // A kinematic body of their own takes the forks' collider out of the machine's body; otherwise
    // it belongs to the machine. The pallet has to behave alike in both cases.
    if (forksHaveABody) forks.Add<Rigidbody>(100).SetKinematic(true);
    Object& pallet = Crate("Pallet", kTown + Vec3{0, 0.3f, 2.5f}, {1.2f, 0.4f, 1.2f}, 600);
    Run(2);
    // The rest of the test means little unless the pallet is asleep here, since the rising forks
    // have to wake it.
    ASSERT_TRUE(pallet.Get<Rigidbody>()->IsSleeping());

    for (int tick = 0; tick < 60; ++tick) {
        // The forks are moved through their transform, half a metre in 60 small steps, and no
        // force is applied to the pallet.
        forks.transform().Translate({0, 0.5f / 60, 0});
        Tick();
    }
    Run(0.5f);
    // The forks' centre started at 1 - 0.85 = 0.15 and rose by 0.5. Half the forks' thickness,
    // 0.05, and half the pallet's height, 0.2, bring the pallet's centre to 0.9.
    EXPECT_NEAR(pallet.transform().position().y, kTown.y + 0.15f + 0.5f + 0.05f + 0.2f, 0.02f);

    for (int tick = 0; tick < 60; ++tick) {
        // The 4600 N are for machine and pallet together, 4000 and 600 kg.
        forklift.Get<Rigidbody>()->AddForce({0, 0, 4600}); // A metre a second squared, for a second.
        Tick();
    }
    EXPECT_GT(forklift.Get<Rigidbody>()->velocity().z, 0.9f);
    EXPECT_NEAR(pallet.transform().position().z - forks.transform().position().z, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Forks, ForksTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OwnBody" : "PartOfTheMachine"; });

// The ghost starts just where it would rest on the ground. With the layers kept apart it falls for
// a second, nearly five metres, and ends well below the surface.
TEST_F(BodiesTest, SolidsOnLayersThatDoNotCollidePassThroughEachOther) {
    constexpr Layer kGhosts{12};
    Physics::SetLayersCollide(kDefaultLayer, kGhosts, false);
    Ground();
    Object& ghost = Crate("Ghost", kTown + kUp * 0.5f, kOne, 100);
    ghost.SetLayer(kGhosts);
    Run(1);
    EXPECT_LT(ghost.transform().position().y, kTown.y - 1);
}

// While kinematic, the body takes up neither the velocity nor the force, and neither is saved for
// later: once released, it falls more than a metre in half a second instead of shooting up.
TEST_F(BodiesTest, AKinematicBodyGoesOnlyWhereItIsPutAndReadsAsAtRest) {
    Object& crate = Crate("Crate", kTown + kUp * 10, kOne, 50);
    auto& body = *crate.Get<Rigidbody>();
    body.SetKinematic(true);
    body.SetVelocity({5, 0, 0});
    body.AddForce({0, 1e5f, 0});
    Run(1);
    EXPECT_EQ(crate.transform().position(), kTown + kUp * 10);
    EXPECT_EQ(body.velocity(), kZero);

    body.SetKinematic(false);
    Run(0.5f);
    EXPECT_LT(crate.transform().position().y, kTown.y + 9);
}

// The load starts 0.2 m above the anchor and drops onto it. Gravity does not move the anchor
// either.
TEST_F(BodiesTest, APinnedMassStaysPutUnderALoad) {
    Object& anchor = Crate("Anchor", kTown + kUp * 5, kOne, Rigidbody::kPinnedMass);
    Crate("Load", kTown + kUp * 6.2f, kOne, 5000);
    Run(2);
    EXPECT_EQ(anchor.transform().position(), kTown + kUp * 5);
}

TEST_F(BodiesTest, ANonFinitePoseStandsStillAndHarmsNothingElse) {
    Ground();
    Object& lost = Crate("Lost", kTown + Vec3{0, 0.5f, 0}, kOne, 100);
    Object& neighbour = Crate("Neighbour", kTown + Vec3{0.2f, 1.5f, 0}, kOne, 100);
    // Gives the crate a good pose in the simulation before the position is spoiled, as that is the
    // one its collider keeps.
    Run(0.2f);

    lost.transform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 56, 2500});
    Run(2);
    // The lost crate's collider stays where it was last seen, and the neighbour rests on it.
    EXPECT_THAT(neighbour.transform().position(), IsNear(kTown + Vec3{0.2f, 1.5f, 0}, 0.02f));
    EXPECT_EQ(lost.Get<Rigidbody>()->velocity(), kZero);
    EXPECT_EQ(neighbour.Get<Rigidbody>()->velocity(), kZero);

    // A finite position brings the body back to life: it falls from 3 and comes to rest at 0.5.
    lost.transform().SetPosition(kTown + Vec3{5, 3, 0});
    Run(2);
    EXPECT_THAT(lost.transform().position(), IsNear(kTown + Vec3{5, 0.5f, 0}, 0.02f));
}

// Changing the parent hands the collider over at once, without a tick. Body A then moves a metre
// along z; had the part still belonged to it, the part would have gone along.
TEST_F(BodiesTest, AColliderMovesToTheBodyOfItsNewParent) {
    Object& a = Crate("A", kTown + kUp * 20, kOne, 10);
    Object& b = Crate("B", kTown + Vec3{10, 20, 0}, kOne, 10);
    a.Get<Rigidbody>()->useGravity = false;
    b.Get<Rigidbody>()->SetKinematic(true);
    Object& part = Object::Create("Part").At(kTown + Vec3{0, 18, 0});
    auto& collider = part.Add<BoxCollider>();
    part.SetParent(&a);
    EXPECT_EQ(collider.attachedRigidbody().get(), a.Get<Rigidbody>().get());

    part.SetParent(&b);
    EXPECT_EQ(collider.attachedRigidbody().get(), b.Get<Rigidbody>().get());
    a.Get<Rigidbody>()->SetVelocity({0, 0, 1});
    Run(1);
    EXPECT_THAT(part.transform().position(), IsNear(kTown + Vec3{0, 18, 0}, 1e-4f));
    // A ray finds it where it stands, as part of its new body.
    const auto hit = Physics::Raycast(kTown + Vec3{0, 10, 0}, kUp, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &collider);
}

TEST_F(BodiesTest, ABodySleepsAfterAStillSecondAndAFallingCrateWakesIt) {
    Ground();
    Object& below = Crate("Below", kTown + Vec3{0, 0.5f, 0}, kOne, 100);
    auto& body = *below.Get<Rigidbody>();
    Run(0.5f);
    EXPECT_FALSE(body.IsSleeping());
    Run(1);
    EXPECT_TRUE(body.IsSleeping());

    Crate("Falling", kTown + Vec3{0.3f, 3, 0}, kOne, 100);
    // The falling crate has a gap of 1.5 m to cross, which takes about 0.55 s. The check comes
    // soon after the blow, before another still second could put the body back to sleep.
    Run(0.7f);
    EXPECT_FALSE(body.IsSleeping());
}

// Offsets and tilts differ from crate to crate, so the pile tumbles and makes many changing
// contacts, where any difference in order would soon show.
TEST_F(BodiesTest, TheSameSceneRunTwiceGivesTheSameBits) {
    const auto runOnce = [&] {
        Ground();
        std::vector<Ref<Object>> crates;
        for (int i = 0; i < 12; ++i) {
            const Vec3 at = kTown + Vec3{0.13f * float(i % 3), 0.6f + 1.1f * float(i), 0.07f * float(i % 4)};
            Object& crate = Crate("Crate", at, {1, 1, 1}, 50 + 20 * float(i));
            crate.transform().SetEuler({3.0f * float(i), 7.0f * float(i), 0});
            crates.emplace_back(crate);
        }
        std::vector<float> bits;
        for (int tick = 0; tick < 300; ++tick) {
            Tick();
            for (const Ref<Object> crate : crates) {
                const Pose pose = crate->transform().pose();
                // Seven floats for each of 12 crates over 300 ticks make 25200 values, so a
                // difference at any moment counts, not just one in the final pose.
                bits.insert(bits.end(), {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x,
                                         pose.rotation.y, pose.rotation.z, pose.rotation.w});
            }
        }
        return bits;
    };
    const std::vector<float> first = runOnce();
    // The second run needs a fresh engine, with no crates or state left from the first.
    Restart();
    const std::vector<float> second = runOnce();
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes instead of values, so even 0 and -0 count as different. The sizes are tested
    // first because as many bytes are read from both.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace
} // namespace bw
