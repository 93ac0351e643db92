/*
 * Hangs, pushes and twists bodies on joints of several kinds and checks where they end up.
 * Typically a kinematic body, or the world itself, is the support, a dynamic body is joined to it,
 * and after some ticks its pose is compared with one worked out by hand. Anchors are given in the
 * space of the joint's own object. Settings are mostly written before SetConnectedBody, while some
 * tests change targets, motions or the connected body later, with the joint already at work.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JointsTest : public PhysicsTest {
protected:
    static Rigidbody& Body(Object& object, float mass) { return object.Add<Rigidbody>(mass); }

    /// A rope from `from` down to `to` as a crane's connector makes it: a hard limit on the distance over all three axes.
    static ConfigurableJoint& Rope(Object& from, Rigidbody& to, float length) {
        auto& rope = from.Add<ConfigurableJoint>();
        // With the automatic choice off, the zero below stands as the connected anchor, so the
        // rope's length is measured to the origin of `to`.
        rope.autoConfigureConnectedAnchor = false;
        rope.connectedAnchor = kZero;
        rope.SetLinearMotion(JointMotion::Limited);
        rope.SetLinearLimit(length);
        rope.linearLimitSpring.spring = std::numeric_limits<float>::max();
        rope.SetConnectedBody(&to);
        return rope;
    }
};

TEST_F(JointsTest, AHeavyLoadOnARopeFollowsASwingingBoomAndHardlySags) {
    constexpr float kHookRope = 8, kSling = 1.5f; // Metres.
    constexpr float kSlewRate = 15;               // Degrees a second.

    // The crane's jib turns about its mast; the rope hangs from its tip, 12 m out.
    Object& crane = Object::Create("Crane").At(kTown + kUp * 20);
    Body(crane, 30000).SetKinematic(true);
    Object& tip = crane.Child("Tip").At({0, 0, 12});

    Object& hook = Object::Create("Hook").At(tip.transform().position() + kDown * kHookRope);
    hook.Add<SphereCollider>(0.3f);
    // A box of mass m and side s has an inertia of m * (s * s + s * s) / 12, so a squared side of
    // 6 gives exactly m.
    Body(hook, 150).SetInertiaBox(kOne * std::sqrt(6.0f)); // A kilogram square metre for each kilogram.

    Object& load = Object::Create("Load").At(hook.transform().position() + kDown * (kSling + 0.6f));
    load.Add<BoxCollider>(Vec3{1.2f, 1, 1.2f});
    auto& loadBody = Body(load, 1500);
    loadBody.drag = 0.3f; // The air, and the crane driver's steadying, let the swinging die away.
    // The eye sits 0.6 m over the load's middle, 0.1 m above its top. It is a light body of its
    // own, welded to the load, so the sling pulls on the eye and the weld passes the weight on.
    Object& eye = Object::Create("Eye").At(hook.transform().position() + kDown * kSling);
    auto& eyeBody = Body(eye, 20);
    eyeBody.SetInertiaBox(kOne * std::sqrt(6.0f));
    eye.SetParent(&load);
    auto& weld = eye.Add<FixedJoint>();
    weld.SetConnectedBody(&loadBody);

    Rope(tip, *hook.Get<Rigidbody>(), kHookRope);
    Rope(hook, eyeBody, kSling);
    Run(2);

    float worstSag = 0;
    const auto measure = [&] {
        // The excess of both ropes over their lengths, added together; a slack rope counts below
        // zero and takes away from the other's stretch.
        const float ropes = Distance(tip.transform().position(), hook.transform().position()) - kHookRope +
                            Distance(hook.transform().position(), eye.transform().position()) - kSling;
        worstSag = std::max(worstSag, ropes);
    };
    for (int tick = 0; tick < 6 * 60; ++tick) {
        // A quarter of a degree a tick for 360 ticks makes 90 degrees, with the tip moving at
        // about 3 m a second.
        crane.transform().RotateLocal({0, kSlewRate / 60, 0});
        Tick();
        measure();
    }
    Run(0.1f);
    EXPECT_LT(worstSag, 0.05f);

    // It swung round behind the jib, a quarter turn and a bit, and hangs below the tip once the swinging has died away.
    for (int tick = 0; tick < 20 * 60; ++tick) {
        Tick();
        measure();
    }
    EXPECT_LT(worstSag, 0.05f);
    const Vec3 below = tip.transform().position() - load.transform().position();
    EXPECT_LT(Length(Vec3{below.x, 0, below.z}), 0.5f);
    EXPECT_TRUE(IsFinite(load.transform().position()));
}

TEST_F(JointsTest, AJointBreaksUnderMoreThanItsBreakForceAndReportsIt) {
    // The crate weighs 300 * 9.81 = 2943 N, so the first joint is too weak for it and the second
    // holds.
    for (const float breakForce : {1000.0f, 5000.0f}) {
        Object& anchor = Object::Create("Anchor").At(kTown + kUp * 10);
        Body(anchor, 1).SetKinematic(true);
        Object& crate = Crate("Crate", kTown + kUp * 8, kOne, 300); // Hangs by about 2,940 N.
        auto& seen = crate.Add<Recorder>();
        auto& joint = crate.Add<FixedJoint>();
        joint.breakForce = breakForce;
        joint.SetConnectedBody(anchor.Get<Rigidbody>());

        Run(1);
        if (breakForce < 2943) {
            EXPECT_THAT(seen.events, ElementsAre("break"));
            // The break takes the component away, so `joint` is read only in the other branch.
            EXPECT_FALSE(crate.Get<FixedJoint>());
            EXPECT_LT(crate.transform().position().y, kTown.y + 5);
        } else {
            EXPECT_THAT(seen.events, IsEmpty());
            EXPECT_NEAR(joint.currentForce(), 2943, 30);
            EXPECT_THAT(crate.transform().position(), IsNear(kTown + kUp * 8, 0.01f));
        }
        anchor.Destroy();
        crate.Destroy();
        Tick();
    }
}

TEST_F(JointsTest, AHingeDrivesAHeavyArmToItsTargetAndHoldsIt) {
    Object& base = Object::Create("Base").At(kTown + kUp * 5);
    Body(base, 1).SetKinematic(true);
    Object& arm = Crate("Arm", kTown + Vec3{0, 5, 2}, {0.5f, 0.5f, 4}, 800);
    auto& hinge = arm.Add<HingeJoint>();
    // The arm is 4 m long with its middle at z = 2, so its near end lies right at the base.
    hinge.anchor = {0, 0, -2};
    hinge.axis = kRight;
    hinge.useSpring = true;
    hinge.SetConnectedBody(base.Get<Rigidbody>());

    for (const float target : {-30.0f, 20.0f, 0.0f}) {
        hinge.SetTargetPosition(target);
        Run(3);
        EXPECT_NEAR(hinge.angle(), target, 0.05f);
        // About x, a negative angle lifts the arm's far end.
        const Vec3 end = arm.transform().TransformPoint({0, 0, 2});
        // At -30 degrees the far end, 4 m from the hinge, stands 4 * 0.5 = 2 m higher; at 20 it
        // hangs about 1.37 m lower.
        EXPECT_NEAR(end.y - kTown.y - 5, -4 * SinDeg(target), 0.01f);
    }
}

TEST_F(JointsTest, AHingeStopsAtItsLimits) {
    Object& arm = Crate("Arm", kTown + Vec3{0, 5, 2}, {0.5f, 0.5f, 4}, 100);
    auto& hinge = arm.Add<HingeJoint>(); // To the world.
    hinge.anchor = {0, 0, -2};
    hinge.useLimits = true;
    hinge.minAngle = -10;
    hinge.maxAngle = 25;
    // Gravity alone turns the arm, toward positive angles, so it is the upper limit that stops it.
    Run(3);
    EXPECT_NEAR(hinge.angle(), 25, 0.5f);
}

TEST_F(JointsTest, AFixedJointHoldsTwoBodiesAsOne) {
    Ground();
    Object& tractor = Crate("Tractor", kTown + Vec3{0, 1, 0}, {2, 2, 4}, 8000);
    Object& box = Crate("Box", kTown + Vec3{0, 2.5f, -1}, {1, 1, 1}, 500);
    box.Add<FixedJoint>().SetConnectedBody(tractor.Get<Rigidbody>());
    // Taken in the tractor's own space, so the offset can still be compared after the tractor has
    // moved and turned.
    const Vec3 offset = tractor.transform().InverseTransformPoint(box.transform().position());

    for (int tick = 0; tick < 120; ++tick) {
        // Pushed at a front corner, a metre off the middle, the tractor turns as it speeds up, and
        // the joint has to carry the box through both.
        tractor.Get<Rigidbody>()->AddForceAtPosition({0, 0, 60000}, tractor.transform().TransformPoint({1, 0, 2}));
        Tick();
    }
    EXPECT_GT(Length(tractor.Get<Rigidbody>()->velocity()), 1);
    EXPECT_THAT(tractor.transform().InverseTransformPoint(box.transform().position()), IsNear(offset, 0.01f));
}

TEST_F(JointsTest, ASpringHoldsItsLoadBeyondItsSlackBySoMuchAsTheWeightStretchesIt) {
    Object& anchor = Object::Create("Anchor").At(kTown + kUp * 10);
    Body(anchor, 1).SetKinematic(true);
    Object& weight = Crate("Weight", kTown + kUp * 8, kOne, 10);
    auto& spring = weight.Add<SpringJoint>();
    spring.spring = 2000;
    spring.damper = 200;
    spring.SetMaxDistance(2);
    spring.autoConfigureConnectedAnchor = false;
    spring.connectedAnchor = kZero;
    spring.SetConnectedBody(anchor.Get<Rigidbody>());

    Run(5);
    // The weight of 98.1 N stretches 2000 N a metre by 0.049 m beyond the slack of 2, so it hangs
    // about 7.95 m over the town.
    EXPECT_NEAR(weight.transform().position().y, kTown.y + 10 - 2 - 10 * 9.81f / 2000, 0.005f);
}

TEST_F(JointsTest, LockedAxesLeaveASliderOnlyItsOwnWay) {
    Object& crate = Crate("Carriage", kTown + kUp * 10, kOne, 50);
    auto& slider = crate.Add<ConfigurableJoint>();
    slider.xMotion = JointMotion::Free;
    slider.yMotion = slider.zMotion = JointMotion::Locked;
    slider.SetAngularMotion(JointMotion::Locked);

    auto& body = *crate.Get<Rigidbody>();
    // A change of velocity leaves the mass out of it. The push goes along all three axes, and
    // gravity pulls along y, yet only x may show any movement.
    body.AddForce({100, 100, 100}, ForceMode::VelocityChange);
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Run(1);
    const Vec3 moved = crate.transform().position() - kTown - kUp * 10;
    EXPECT_GT(moved.x, 10);
    EXPECT_NEAR(moved.y, 0, 0.01f);
    EXPECT_NEAR(moved.z, 0, 0.01f);
    EXPECT_NEAR(Angle(crate.transform().rotation(), Quat{}), 0, 0.1f);
}

TEST_F(JointsTest, ATrailerSwingsPastAQuarterTurnWithoutFlipping) {
    Object& tractor = Object::Create("Tractor").At(kTown + kUp * 10);
    Body(tractor, 1).SetKinematic(true);
    Object& trailer = Crate("Trailer", kTown + Vec3{0, 10, -5}, {2.5f, 1, 8}, 6000);
    auto& body = *trailer.Get<Rigidbody>();
    body.useGravity = false;
    auto& coupling = trailer.Add<ConfigurableJoint>();
    // The middle of the trailer's front face, at z = -1, a metre behind the tractor's middle.
    coupling.anchor = {0, 0, 4};
    coupling.SetLinearMotion(JointMotion::Locked);
    coupling.angularXMotion = coupling.angularZMotion = JointMotion::Limited;
    coupling.angularLimits = {15, 0, 10};
    coupling.SetConnectedBody(tractor.Get<Rigidbody>());

    // The yaw adds up, as each round goes on from where the last one ended.
    for (const float yaw : {60.0f, 100.0f, 130.0f}) {
        body.AddTorque({0, 2e5f, 0}, ForceMode::Impulse);
        ASSERT_TRUE(WaitUntil([&] { return DeltaAngle(0, trailer.transform().euler().y) >= yaw; }, 10));
        // The spin is stopped first, so that the push below tests the roll and pitch limits and
        // the yaw may be held to 5 degrees of drift.
        body.Stop();
        // A roll and a pitch, pushed well past what the coupling allows.
        body.AddTorque(trailer.transform().forward() * 2e5f + trailer.transform().right() * 3e5f, ForceMode::Impulse);
        Run(1);
        const Vec3 euler = trailer.transform().euler();
        // DeltaAngle from 0 makes the angle signed, so a pitch given as 350 counts as -10. Half a
        // degree over the limit is allowed.
        EXPECT_LE(std::abs(DeltaAngle(0, euler.x)), 15.5f) << "at " << yaw;
        EXPECT_LE(std::abs(DeltaAngle(0, euler.z)), 10.5f) << "at " << yaw;
        EXPECT_GE(DeltaAngle(0, euler.y), yaw - 5) << "at " << yaw;
        EXPECT_THAT(trailer.transform().TransformPoint({0, 0, 4}), IsNear(kTown + Vec3{0, 10, -1}, 0.01f));
    }
}

TEST_F(JointsTest, ADriveTurnsABodyToItsTargetRotation) {
    Object& base = Object::Create("Base").At(kTown + kUp * 10);
    Body(base, 1).SetKinematic(true);
    Object& bucket = Crate("Bucket", kTown + Vec3{0, 10, 1}, {1, 1, 2}, 900);
    auto& joint = bucket.Add<ConfigurableJoint>();
    joint.anchor = {0, 0, -1};
    joint.SetLinearMotion(JointMotion::Locked);
    joint.useDrive = true;
    joint.SetConnectedBody(base.Get<Rigidbody>());

    // Base and bucket both start unturned, so the joint's target rotation can be compared directly
    // with the bucket's rotation in the world.
    for (const Vec3 target : {Vec3{-40, 0, 0}, Vec3{20, 30, 0}, Vec3{0, -60, 15}}) {
        joint.SetTargetRotation(Quat::Euler(target));
        Run(3);
        EXPECT_NEAR(Angle(bucket.transform().rotation(), Quat::Euler(target)), 0, 0.1f) << target.x << target.y;
    }

    // Locked about x and y, it turns about z alone, and a knock about the others does not move it.
    joint.angularXMotion = joint.angularYMotion = JointMotion::Locked;
    // The bucket still stands at a yaw of -60 when the locks are set, so this run must also bring
    // it back to zero about y.
    joint.SetTargetRotation(Quat::Euler({0, 0, 30}));
    Run(3);
    bucket.Get<Rigidbody>()->AddTorque({5000, 5000, 0}, ForceMode::Impulse);
    Run(1);
    EXPECT_NEAR(Angle(bucket.transform().rotation(), Quat::Euler({0, 0, 30})), 0, 0.1f);
}

TEST_F(JointsTest, AJointTakesANewBodyAndANewRestPose) {
    Object& first = Object::Create("First").At(kTown + kUp * 10);
    Body(first, 1).SetKinematic(true);
    Object& second = Object::Create("Second").At(kTown + Vec3{5, 12, 0});
    Body(second, 1).SetKinematic(true);
    Object& crate = Crate("Crate", kTown + kUp * 8, kOne, 50);
    auto& joint = crate.Add<FixedJoint>();
    joint.SetConnectedBody(first.Get<Rigidbody>());
    Run(1);
    EXPECT_THAT(crate.transform().position(), IsNear(kTown + kUp * 8, 0.01f));

    crate.transform().SetPosition(kTown + Vec3{5, 10, 0});
    // The rest pose is taken here, from where both stand now: the crate 2 m below `second`. Moving
    // `second` afterwards therefore drags the crate to z = 1; moved before this call, it would
    // only have changed the pose.
    joint.SetConnectedBody(second.Get<Rigidbody>());
    second.transform().Translate({0, 0, 1});
    Run(1);
    EXPECT_THAT(crate.transform().position(), IsNear(kTown + Vec3{5, 10, 1}, 0.01f));

    second.Destroy();
    Run(1);
    EXPECT_LT(crate.transform().position().y, kTown.y + 8); // With nothing to hold on to, it falls.
}

} // namespace
} // namespace bw
