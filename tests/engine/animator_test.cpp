/*
 * Runs an Animator through real ticks of the test engine and checks what its states do to objects
 * in the scene. The fixture sets up a small machine on one object: Rest, in which it begins, and
 * Lift, a two-second clip that raises the object from 0 to 10 and counts a passing at its middle.
 * A test adds what else it needs, sets parameters or plays a state by name, lets time pass with
 * Wait or Tick, and then reads the height, the count or the current state.
 */
#include "engine/animation/animator.h"

#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class HoldAtTheEnd : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        // Puts the time back to 1 on an update that finds it beyond, so a reversed speed moves the
        // object at once. Without this, five seconds would bring the time to 2.5, and a short way
        // back would still show the end of the clip.
        if (state.normalizedTime > 1) animator.Play(state.name, layer, 1);
    }
};

/// Notes the entries to and exits from its state as "+Name" and "-Name".
class Journaling : public StateBehaviour {
public:
    // Belongs to the test and must be set before the state is first entered, as the handlers write
    // through it without a check.
    std::string* journal = nullptr;

private:
    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state, int /*layer*/) override {
        *journal += "+" + std::string(state.name);
    }
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state, int /*layer*/) override {
        *journal += "-" + std::string(state.name);
    }
};

class AnimatorTest : public EngineTest {
protected:
    // Speed multiplies the rate of Lift, so 1 means two seconds for the whole clip and a negative
    // value runs it backwards.
    AnimatorTest() {
        animator.AddState("Rest").To("Lift").If("Go");
        lift = &animator.AddState("Lift", 2);
        lift->speedParameter = "Speed";
        lift->clip.Move(object.transform(), kZero, {0, 10, 0}).OnPassing(0.5f, [this] { ++passes; });
        animator.SetFloat("Speed", 1);
    }
    float Height() const { return object.transform().position().y; }

    // Stands before the animator because members are initialised in this order and the animator is
    // added to this object.
    Object& object = Object::Create("Lift");
    Animator& animator = object.Add<Animator>();
    AnimatorState* lift;
    int passes = 0;
};

// Three seconds of a two-second clip give a time of 1.5, while the height stays at the clip's end.
// At speed -2 a further 1.25 s takes off 1.25, leaving 0.25 and so a height of 2.5. The middle is
// passed once on the way up and once on the way down.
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

// The middle is passed at 1, 3 and 5 seconds, and the exit after three rounds comes at 6. Without
// the exit, the ten seconds would hold two more passings.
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

// Go is cleared after the first tick because a bool stays set: on the return to Rest it would
// start Lift again and add a second entry to the journal.
TEST_F(AnimatorTest, TransitionsTestTheirParametersAndBehavioursHearEntryAndExit) {
    std::string journal;
    lift->Add<Journaling>().journal = &journal;
    animator.AddState("Fold");
    animator.State("Lift").To("Rest").IfAbove("Load", 3);
    animator.FromAnyState("Fold").IfEquals("Gear", 2);

    animator.SetBool("Go", true);
    Tick();
    animator.SetBool("Go", false);
    animator.SetFloat("Load", 3);
    Tick();
    EXPECT_TRUE(animator.GetCurrentState().IsName("Lift")) << "a bool is not used up, and 3 is not above 3";
    animator.SetFloat("Load", 3.5f);
    Tick();
    animator.SetInteger("Gear", 2);
    Tick(2);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Fold"));
    EXPECT_EQ(journal, "+Lift-Lift");
    EXPECT_EQ(animator.GetInteger("Unset"), 0);

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Rest")) << "deactivating goes back to the first state";
}

// One tick of a four-second clip adds a quarter of a tick's seconds to the starting time of 0.5.
// Playing a name that no state has leaves the base layer in Rest.
TEST_F(AnimatorTest, ANamedLayerPlaysFromAGivenTimeBesideTheBase) {
    Object& boom = Object::Create("Boom");
    const int arm = animator.AddLayer("Arm");
    animator.AddState("Stowed", 1, arm);
    animator.AddState("Swing", 4, arm).clip.Turn(boom.transform(), kZero, {0, 90, 0});

    animator.Play("Swing", "Arm", 0.5f);
    animator.Play("Nothing");
    Tick();
    const AnimatorStateInfo swing = animator.GetCurrentState(arm);
    EXPECT_TRUE(swing.IsName("Swing"));
    EXPECT_NEAR(swing.normalizedTime, 0.5f + Time::kTick / 4, 1e-5f);
    EXPECT_NEAR(boom.transform().euler().y, 90 * swing.normalizedTime, 1e-3f);
    EXPECT_TRUE(animator.GetCurrentState().IsName("Rest"));

    animator.Play("Swing");
    Tick();
    EXPECT_GT(animator.GetCurrentState(arm).normalizedTime, swing.normalizedTime) << "a playing state plays on";
}

// At 0.2 s the clip is at 0.1, before the lamp's window opens at 0.25; at 0.6 s it is at 0.3,
// inside it. The driven field has its own window from 0 to 0.5, so 0.3 there is a progress of 0.6.
// Mirrored enters Lower at about 1 - 0.3 = 0.7, where its height is also 3, and one tick moves it
// by less than 0.1.
TEST_F(AnimatorTest, AClipSwitchesObjectsAndFieldsAndAMirroredWayBackStartsWhereItIs) {
    Object& lamp = Object::Create("Lamp");
    float share = 0;
    lift->clip.Activate(lamp, {0.25f, 0.75f}).Drive([&](float progress) { share = progress; }, {0, 0.5f});
    animator.AddState("Lower", 2).clip.Move(object.transform(), {0, 10, 0}, kZero);
    animator.State("Lift").To("Lower").If("Down").Mirrored();

    animator.Play("Lift");
    Wait(0.2f);
    EXPECT_FALSE(lamp.activeSelf());
    Wait(0.4f);
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_NEAR(share, 0.6f, 0.01f);

    const float height = Height();
    animator.SetTrigger("Down");
    Tick();
    EXPECT_TRUE(animator.GetCurrentState().IsName("Lower"));
    EXPECT_NEAR(Height(), height, 0.1f);
}

} // namespace
} // namespace bw
