#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/crane/pull_object.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A hook on a rope from a fixed anchor, 3 m from a stowing point beside it.
class CraneHookTest : public EngineTest {
protected:
    CraneHookTest() {
        Object& anchor = Object::Create("Anchor").At({0, 10, 0});
        anchor.Add<Rigidbody>().SetKinematic(true);
        hook = Object::Create("Hook").At({0, 6, 0});
        hookBody = hook->Add<Rigidbody>(100);
        hookBody->drag = 2; // A hook block in the air, swinging on its sheaves.
        hookCollider = hook->Add<BoxCollider>(Vec3{0.4f, 0.4f, 0.4f});
        rope = anchor.Add<ConfigurableJoint>();
        rope->SetLinearMotion(JointMotion::Limited);
        rope->SetLinearLimit(5.5f); // Long enough to reach the stowing point.
        rope->linearLimitSpring = {.spring = 0, .damper = 0};
        rope->SetConnectedBody(hookBody);

        Object& stow = Object::Create("Stow").Hidden().At({3, 6, 0});
        stow.Add<Rigidbody>().SetKinematic(true);
        auto& spring = stow.Add<SpringJoint>();
        spring.spring = 20000;
        spring.damper = 3000;
        spring.autoConfigureConnectedAnchor = false; // It pulls on the hook's middle.
        pull = stow.Add<PullObject>();
        pull->other = hook;
        pull->otherJoint = rope;
        pull->othersMainCollider = hookCollider;
        pull->minDist = 0.1f;
        stow.SetActive(true);
    }

    Ref<Object> hook;
    Ref<Rigidbody> hookBody;
    Ref<BoxCollider> hookCollider;
    Ref<ConfigurableJoint> rope;
    Ref<PullObject> pull;
};

TEST_F(CraneHookTest, ThePullWindsTheHookHomeAndFreezesItThere) {
    EXPECT_TRUE(pull->isRunning) << "It pulls from the start";
    EXPECT_TRUE(hookCollider->isTrigger()) << "The hook passes through the vehicle on its way in";
    Wait((3 + 1 - 0.1f) / 10 + 0.05f);
    EXPECT_FALSE(pull->isRunning) << "The spring has shrunk to its end";
    EXPECT_FALSE(hookBody->isKinematic()) << "Not frozen before a second has passed";
    ASSERT_TRUE(WaitUntil([this] { return hookBody->isKinematic(); }, 5));
    EXPECT_LT(Distance(hook->transform().position(), pull->transform().position()), 0.01f)
        << "Frozen where its weight hangs it on the spring, short of its point";
    EXPECT_TRUE(pull->isConencted);
}

TEST_F(CraneHookTest, ADetachRightAfterThePullLeavesTheHookFreeOnItsOwnRope) {
    pull->Detach();
    Wait(2.5f);
    EXPECT_FALSE(pull->isConencted);
    EXPECT_FALSE(pull->isRunning);
    EXPECT_FALSE(hookBody->isKinematic()) << "The freeze never comes";
    EXPECT_FALSE(hookCollider->isTrigger());
    EXPECT_EQ(rope->linearLimitSpring.spring, 0) << "The rope's own spring is back";

    // A pull during a release takes over from it, and the hook swings with its own drag again.
    pull->Pull();
    pull->Detach();
    Tick();
    pull->Pull();
    Wait(3);
    EXPECT_TRUE(pull->isConencted);
    EXPECT_EQ(hookBody->drag, 2);
}

using HookHaulTest = EngineTest;

TEST_F(HookHaulTest, ALoadPulledOffItsHookIsHauledBackByItsEyeThoughItsOriginLiesFarBelow) {
    // A column's origin is at its foot, its eye over its top: hauled back by its origin, it would hang with its eye
    // metres over the hook, out of the rope's reach at every step.
    constexpr float kTall = 6, kEyeOver = kTall + 0.3f;
    Object& hookObject = Object::Create("Hook").At({0, 100, 0});
    hookObject.Add<Rigidbody>(50).SetKinematic(true);
    JointConnector& hook = hookObject.Add<JointConnector>();
    Object& column = Object::Create("Column").At({0, 100 - 1 - kEyeOver, 0});
    column.SetActive(false);
    column.Add<BoxCollider>(Vec3{0.4f, kTall, 0.4f}, Vec3{0, kTall / 2, 0});
    auto& body = column.Add<Rigidbody>(600);
    auto& eye = column.Child("Eye").At({0, kEyeOver, 0}).Add<Rigidbody>(30);
    eye.object().Add<FixedJoint>().SetConnectedBody(body);
    auto& load = column.Add<DragableObject>();
    load.toConnect = eye;
    column.SetActive(true);
    Tick();
    ASSERT_TRUE(hook.Connect(load, eye));
    const float sling = hook.joint->linearLimit();

    // Jerked metres below where the sling holds it, as a load that the ground throws up and down.
    for (const float drop : {3.f, 8.f}) {
        column.transform().SetPosition(column.transform().position() - kUp * drop);
        Tick(3);
        const Vec3 at = eye.transform().position(), over = hookObject.transform().position();
        EXPECT_LT(Distance(at, over), sling * hook.limitMulti + 0.05f) << "dropped " << drop << " m";
        EXPECT_LT(at.y, over.y) << "its eye hangs under the hook";
    }
}

} // namespace
} // namespace bw
