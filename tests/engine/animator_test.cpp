#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class HoldAtTheEnd : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        if (state.normalizedTime > 1) animator.Play(state.name, layer, 1);
    }
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        animator.AddState("Rest").To("Lift").If("Go");
        lift = &animator.AddState("Lift", 2);
        lift->speedParameter = "Speed";
        lift->clip.Move(object.transform(), kZero, {0, 10, 0}).OnPassing(0.5f, [this] { ++passes; });
        animator.SetFloat("Speed", 1);
    }
    float Height() const { return object.transform().position().y; }

    Object& object = Object::Create("Lift");
    Animator& animator = object.Add<Animator>();
    AnimatorState* lift;
    int passes = 0;
};

TEST_F(AnimatorTest, TimeRunsOnUnclampedAndBackwards) {
    animator.SetTrigger("Go");
    Wait(3);
    EXPECT_FALSE(animator.GetBool("Go"));
    EXPECT_NEAR(animator.GetCurrentState().normalizedTime, 1.5f, 1e-3f);
    EXPECT_EQ(Height(), 10);

    animator.SetFloat("Speed", -2);
    Wait(1.25f);
    EXPECT_NEAR(Height(), 2.5f, 0.01f);
    EXPECT_EQ(passes, 2);
}

TEST_F(AnimatorTest, ABehaviourCanHoldAStateAtItsEnd) {
    lift->Add<HoldAtTheEnd>();
    animator.Play("Lift");
    Wait(5);
    animator.SetFloat("Speed", -1);
    Wait(0.2f);
    EXPECT_NEAR(Height(), 9, 0.01f);
}

TEST_F(AnimatorTest, ALoopRaisesItsEventOnceARoundAndAnExitTimeEndsIt) {
    lift->clip.loops = true;
    lift->To("Rest").AtEnd(3);
    animator.Play("Lift");
    Wait(10);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Rest"));
}

TEST_F(AnimatorTest, OnlyUnscaledAnimatorsAndTweensMoveWhileTimeIsStopped) {
    float tweened = 0;
    animator.StartRoutine(Tween({.to = 7, .seconds = 0.5f, .ease = Ease::Out}, [&](float value) { tweened = value; }));
    animator.Play("Lift");
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(Height(), 0);
    EXPECT_EQ(tweened, 7);

    animator.unscaledTime = true;
    Wait(1);
    EXPECT_NEAR(Height(), 5, 0.01f);
}

} // namespace
} // namespace bw
