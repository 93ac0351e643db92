/*
 * Checks how input actions and axes become animator parameters, and how a clip stops itself at its
 * ends. Most tests build a list of controls, pass it to Wake() and then raise the input layer's
 * listeners directly through Send() or Press(). No tick is needed before the animator is read,
 * since the listeners run inside that call. The clip test leaves the controls out and lets time
 * pass instead.
 */
#include "game/vehicles/animations/vehicle_animations.h"
#include "game/vehicles/input/ql_input_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Control = VehicleAnimations::VehicleControl;
using Type = VehicleAnimations::VehicleControlControlType;
using Action = VehicleAnimations::VehicleControlButtonAction;
using Parameter = VehicleAnimations::VehicleControlParameterType;

/// A model with an animator, whose controls the test sets before it wakes.
class VehicleAnimationsTest : public EngineTest {
protected:
    // The model stays inactive so that a component added to it does not wake yet. Wake() relies on
    // this to fill in the controls first.
    VehicleAnimationsTest() { model.Hidden(); }

    // The order matters: the input manager has to exist before the model becomes active, because
    // controls that wake without one never hear their action. Passing false for withInput leaves
    // the manager out to show just that.
    VehicleAnimations& Wake(std::vector<Control> controls, bool withInput = true) {
        if (withInput) Object::Create(std::string(QLInputManager::managerName)).Add<QLInputManager>();
        VehicleAnimations& animations = model.Add<VehicleAnimations>();
        animations.controls = std::move(controls);
        model.SetActive(true);
        return animations;
    }
    static void Send(const std::string& action, InputEventType type, float axis = 0) {
        // Raises only the listeners of this one action and event type, so a press never reaches a
        // control that waits for the release.
        InputMap::Listeners(action, type).Raise({action, axis, type == InputEventType::ButtonJustPressed});
    }
    static void Press(const std::string& action) { Send(action, InputEventType::ButtonJustPressed); }

    Object& model = Object::Create("Model");
    Animator& animator = model.Add<Animator>();
};

TEST_F(VehicleAnimationsTest, EachControlOfAnActionAppliesOnceAPressInListOrder) {
    std::vector<std::string> heard;
    Control first{.id = "gear", .buttonKeyName = "Gear", .parameterName = "Gear", .intParameterValue = 1};
    first.events = {[&] { heard.push_back("first"); }};
    Control second = first;
    second.intParameterValue = 2;
    second.events = {[&] { heard.push_back("second"); }};
    // As a copy of first it also carries the callback that records "first". The heard list is
    // compared before the release is sent, so this control cannot disturb the expected order.
    Control onRelease = first;
    onRelease.action = Action::UP;
    onRelease.intParameterValue = 7;
    Wake({first, second, onRelease});

    Press("Gear");
    // Both press controls write the same parameter, 1 and then 2, so the later one in the list
    // wins. A 7 here would mean that the release control had answered the press.
    EXPECT_EQ(animator.GetInteger("Gear"), 2);
    EXPECT_THAT(heard, testing::ElementsAre("first", "second"));
    Send("Gear", InputEventType::ButtonJustReleased);
    EXPECT_EQ(animator.GetInteger("Gear"), 7);
}

TEST_F(VehicleAnimationsTest, ATogglePressedThreeTimesGoesOnOffOn) {
    Wake({{.buttonKeyName = "Beacon", .parameterName = "Beacon", .parameterType = Parameter::TOGGLE}});
    std::vector<bool> seen;
    // The parameter starts out false and each press flips it, so the third press gives true again.
    for (int press = 0; press < 3; ++press) {
        Press("Beacon");
        seen.push_back(animator.GetBool("Beacon"));
    }
    EXPECT_THAT(seen, testing::ElementsAre(true, false, true));
}

TEST_F(VehicleAnimationsTest, AnInactiveControlStillRunsItsCallbacksButLeavesItsParameter) {
    int calls = 0;
    Control active{
        .buttonKeyName = "Tip", .parameterName = "Tip", .parameterType = Parameter::BOOL, .boolParameterValue = true};
    // Shares its action with the active control but writes another parameter, so the effects of
    // the two can be told apart.
    Control inactive{.id = "lid",
                     .isActive = false,
                     .buttonKeyName = "Tip",
                     .parameterName = "Lid",
                     .parameterType = Parameter::FLOAT,
                     .floatParameterValue = 3};
    inactive.events = {[&] { ++calls; }};
    VehicleAnimations& animations = Wake({active, inactive});

    Press("Tip");
    EXPECT_TRUE(animator.GetBool("Tip"));
    EXPECT_EQ(calls, 1);
    // Still at its starting 0: the press ran the callback but did not write the 3.
    EXPECT_EQ(animator.GetFloat("Lid"), 0);

    // Controls are looked up by their id, here "lid". Enabling one after waking must not subscribe
    // it a second time, or the next press would take calls from 1 to 3.
    animations.EnableAnimtion("lid");
    Press("Tip");
    EXPECT_EQ(animator.GetFloat("Lid"), 3);
    EXPECT_EQ(calls, 2) << "a second control of the action must not make the first hear it twice";
}

TEST_F(VehicleAnimationsTest, AnAxisSetsItsFloatOnlyWhileTheControlsAreListening) {
    VehicleAnimations& animations =
        Wake({{.id = "boom", .controlType = Type::AXIS, .buttonKeyName = "BoomY", .parameterName = "BoomSpeed"}});
    Send("BoomY", InputEventType::AxisActive, -0.5f);
    EXPECT_EQ(animator.GetFloat("BoomSpeed"), -0.5f);

    animations.DisableAnimtion("boom");
    Send("BoomY", InputEventType::AxisActive, 1);
    // A disabled control leaves the last value standing; it neither takes the new 1 nor falls back
    // to 0.
    EXPECT_EQ(animator.GetFloat("BoomSpeed"), -0.5f);

    // The control is switched on again first, so only the disabled component can be what keeps the
    // next event out.
    animations.EnableAnimtion("boom");
    animations.SetEnabled(false);
    Send("BoomY", InputEventType::AxisActive, 1);
    EXPECT_EQ(animator.GetFloat("BoomSpeed"), -0.5f) << "a paused vehicle's model stays still";
}

TEST_F(VehicleAnimationsTest, ControlsEnabledBeforeTheInputLayerExistsStayDeaf) {
    Wake({{.buttonKeyName = "Gear", .parameterName = "Gear", .intParameterValue = 4}}, false);
    // The manager arrives after the controls have woken, and nothing makes them subscribe later,
    // so the parameter keeps its 0 instead of taking the 4.
    Object::Create(std::string(QLInputManager::managerName)).Add<QLInputManager>();
    Press("Gear");
    EXPECT_EQ(animator.GetInteger("Gear"), 0);
}

TEST_F(VehicleAnimationsTest, AClipPlayedByItsSpeedStopsAtWhicheverEndItReaches) {
    AnimatorState& open = animator.AddState("Open", 1);
    open.speedParameter = "OpenSpeed";
    // The behaviour writes 0 to the parameter that also drives the state's speed, and that is what
    // holds the clip at its end.
    open.Add<VehicleAnimationBehaviour>().pauseParameter = "OpenSpeed";
    model.SetActive(true);
    struct Case {
        float speed, endsAt;
    };
    // The cases build on each other: the clip runs from 0 to 1, back to 0 and up to 1 again. Each
    // pass must set the speed anew because the previous stop left it at 0. The wait of 1.5
    // outlasts the clip, so a missing stop would show.
    for (const Case c : {Case{1, 1}, Case{-1, 0}, Case{1, 1}}) {
        animator.SetFloat("OpenSpeed", c.speed);
        Wait(1.5f);
        EXPECT_FLOAT_EQ(animator.GetCurrentState().normalizedTime, c.endsAt) << "played at " << c.speed;
        EXPECT_EQ(animator.GetFloat("OpenSpeed"), 0);
    }
}

} // namespace
} // namespace bw
