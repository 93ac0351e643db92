/*
 * Works the HUD's controls with synthetic fingers, keys, sticks and tilt, and checks what reaches
 * the steering bus or the input map. A test builds its controls under `hud`, calls Show so that
 * they are laid out, and asks SpotOf where a finger can reach them. Input then takes effect over
 * the following ticks, and the fixture's listener records each value by action in `sent`, where
 * Last finds the newest. The virtual buttons and the orbit surface are read directly instead.
 */
#include "content/screens/kit/driving_controls.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widgets.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/input/ql_input_manager.h"
#include "game/vehicles/input/tilt_steering.h"
#include "support/engine_test.h"

#include <map>

namespace bw {
namespace {

using namespace screens;

/// A HUD on a 1280x720 screen, and an ear on the steering bus.
class OnScreenControlsTest : public EngineTest {
protected:
    OnScreenControlsTest() {
        Screen::SetSize(1280, 720);
        Object::Create("Events").Add<QlEventSystem>().eventsList = Named::AllEvents();
        Object::Create("Input").Add<QLInputManager>();
        Named::SteeringEvent().Add([this](const std::string& action, float value) { sent[action].push_back(value); });
        AddCanvas(hud);
    }
    // The engine goes first, while `sent` still exists: the listener writes to it, and this
    // class's members would otherwise be destroyed before those of the base.
    ~OnScreenControlsTest() override { engine.reset(); }

    /// Lays the controls out.
    void Show() { Tick(); }
    /// Keeps the size that the kit gave it.
    static void Place(const Component& control, Vec2 point, Vec2 offset) {
        WidgetRect& rect = *control.Get<WidgetRect>();
        rect.Pin(point, offset, rect.sizeDelta());
    }
    /// Where a finger reaches a control, from the top left.
    static Vec2 SpotOf(const Component& control, Vec2 offset = {}) {
        // Reads the laid-out widgets, so Show has to come first. A control that cannot be reached
        // fails the test and yields the corner of the screen.
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.object == &control.object() && widget.tapPoint) return *widget.tapPoint + offset;
        ADD_FAILURE() << control.object().Path() << " cannot be reached";
        return {};
    }
    // An action that was never sent gives NAN, which fails every comparison, so silence cannot
    // pass for a zero.
    float Last(const std::string& action) { return sent[action].empty() ? NAN : sent[action].back(); }

    Object& hud = Object::Create("HUD");
    std::map<std::string, std::vector<float>> sent;
};

TEST_F(OnScreenControlsTest, TwoFingersWorkTwoControlsAtOnce) {
    SliderEvents& lever = Lever({hud, "Throttle"}, "SteerY", {.positive = "Throttle"});
    Place(lever, anchor::kBottomRight, {-40, 40});
    JoystickEvents& stick = Stick({hud, "Stick"}, "SteerX", "Boom");
    Place(stick, anchor::kBottomLeft, {40, 40});
    Show();

    // Both spots are taken before anything moves and serve as the fixed origin of the drags.
    const Vec2 onLever = SpotOf(lever), onStick = SpotOf(stick);
    SyntheticInput::FingerDown(0, onLever);
    SyntheticInput::FingerDown(1, onStick);
    Tick();
    // Screen y grows downwards, so taking 200 off it pushes the lever up.
    SyntheticInput::FingerMove(0, onLever - Vec2{0, 200});
    SyntheticInput::FingerMove(1, onStick + Vec2{200, 0});
    Tick();
    EXPECT_FLOAT_EQ(Last("SteerY"), 1);
    EXPECT_FLOAT_EQ(Last("SteerX"), 1);
    EXPECT_FLOAT_EQ(Last("Boom"), 0);

    // Lifting one finger lets only its own control go.
    SyntheticInput::FingerUp(0, onLever - Vec2{0, 200});
    // The lever needs time to spring back, whereas the stick below is back at zero after one tick.
    Wait(1);
    EXPECT_FLOAT_EQ(Last("SteerY"), 0);
    EXPECT_FLOAT_EQ(Last("SteerX"), 1);
    SyntheticInput::FingerUp(1, onStick + Vec2{200, 0});
    Tick();
    EXPECT_FLOAT_EQ(Last("SteerX"), 0);
}

TEST_F(OnScreenControlsTest, AKeyAndAControllerSendWhatATouchDoes) {
    ButtonEvents& boom = HoldButton({hud, "BoomUp"}, "BoomY", "boom-up", {.binding = "MainUp"});
    Show();
    const Vec2 spot = SpotOf(boom);
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"a finger",
         [&](bool down) { down ? SyntheticInput::FingerDown(0, spot) : SyntheticInput::FingerUp(0, spot); }},
        {"a key", [](bool down) { SyntheticInput::Key("W", down); }},
        {"a stick", [](bool down) { SyntheticInput::Pad("lefty", down ? -1 : 0); }},
    };
    // The same two values must come from each device, so the record is cleared before each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.hold(true);
        Tick(2);
        c.hold(false);
        Tick(2);
        // Down and up are each held for two ticks but sent once: the button reports changes, not
        // its state on every tick.
        EXPECT_THAT(sent["BoomY"], testing::ElementsAre(1, 0));
    }
}

TEST_F(OnScreenControlsTest, TheVirtualControllerHoldsAnActionAsItsKeyAndButtonDo) {
    VirtualInputButton& act = VirtualButton({hud, "Act"}, "Act", "bed-tip");
    Show();
    const Vec2 spot = SpotOf(act);
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    const Case cases[] = {
        {"the on-screen button",
         [&](bool down) { down ? SyntheticInput::FingerDown(0, spot) : SyntheticInput::FingerUp(0, spot); }},
        {"its key", [](bool down) { SyntheticInput::Key("E", down); }},
        {"its controller button", [](bool down) { SyntheticInput::Pad("a", down ? 1 : 0); }},
    };
    // The listeners are added once for all cases and the counters reset in each, so a press that
    // repeats during the three held ticks would show as a count above 1.
    int presses = 0, releases = 0;
    InputMap::Listeners("Act", InputEventType::ButtonJustPressed).Add([&] { ++presses; });
    InputMap::Listeners("Act", InputEventType::ButtonJustReleased).Add([&] { ++releases; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses = releases = 0;
        c.hold(true);
        Tick(3);
        EXPECT_TRUE(input->GetButton("Act"));
        EXPECT_FLOAT_EQ(input->GetAxis("Act"), 1);
        c.hold(false);
        Tick(3);
        EXPECT_FALSE(input->GetButton("Act"));
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(OnScreenControlsTest, AVirtualAxisRampsAndLetsGoWhenAKeyTakesOver) {
    // The last argument makes the button ramp; the one in the test above, built without it, stands
    // at 1 within three ticks.
    VirtualInputButton& hook = VirtualButton({hud, "Hook"}, "Extra1", "hook-down", true);
    Show();
    const Vec2 spot = SpotOf(hook);
    const auto value = [] { return InputMap::Axis("Extra1"); };

    // Up at 0.5 a second to 1, and back down as fast once let go.
    SyntheticInput::FingerDown(0, spot);
    Wait(1);
    EXPECT_NEAR(value(), 0.5f, 0.02f);
    // The value reaches 1 after two seconds in all, so the last half second shows that it stops
    // there. The way down is checked alike.
    Wait(1.5f);
    EXPECT_FLOAT_EQ(value(), 1);
    SyntheticInput::FingerUp(0, spot);
    Wait(1);
    EXPECT_NEAR(value(), 0.5f, 0.02f);
    Wait(1.5f);
    EXPECT_EQ(value(), 0);

    // A key that is held meanwhile takes the action over, and the action ends with the key.
    SyntheticInput::FingerDown(0, spot);
    Wait(1);
    SyntheticInput::FingerUp(0, spot);
    // The finger has just lifted at about 0.5, so the ramp is still on its way down when the key
    // goes in. The key gives the full 1 at once, and its release gives 0 without taking up the old
    // ramp.
    SyntheticInput::Key("1", true);
    Tick(3);
    EXPECT_FLOAT_EQ(value(), 1);
    SyntheticInput::Key("1", false);
    Tick(2);
    EXPECT_EQ(value(), 0);

    // One that is hidden while it ramps back lets go at once.
    SyntheticInput::FingerDown(0, spot);
    Wait(1);
    SyntheticInput::FingerUp(0, spot);
    Tick(10);
    // The ramp must still be under way here, or hiding the button would have nothing to cut short.
    EXPECT_GT(value(), 0);
    hook.object().SetActive(false);
    Tick();
    EXPECT_EQ(value(), 0);
}

/// Each way of holding a control, and each way in which it is let go without a release.
TEST_F(OnScreenControlsTest, AControlLetGoWithoutAReleaseDoesNotStayHeld) {
    enum class Holder { Finger, Key, Pad };
    enum class Loss { Hidden, FocusLost, Unplugged };
    struct Case {
        Holder holder;
        Loss loss;
    };
    // Unplugging is paired with the pad alone, as it takes nothing from a finger or a key.
    const Case cases[] = {{Holder::Finger, Loss::Hidden}, {Holder::Key, Loss::Hidden},
                          {Holder::Pad, Loss::Hidden},    {Holder::Finger, Loss::FocusLost},
                          {Holder::Key, Loss::FocusLost}, {Holder::Pad, Loss::FocusLost},
                          {Holder::Pad, Loss::Unplugged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "holder " << int(c.holder) << ", loss " << int(c.loss));
        // All three controls sit under this panel, so hiding it hides them together, and each case
        // builds a fresh set.
        Object& panel = Cover({hud, "Panel"}).object();
        ButtonEvents& slew =
            HoldButton({panel, "SlewLeft"}, "SlewX", "slew-left", {.binding = "MainLeft", .positive = false});
        SliderEvents& lever = Lever({panel, "Boom"}, "BoomY", {.positive = "SecondUp", .negative = "SecondDown"});
        Place(lever, anchor::kRight, {-40, 0});
        JoystickEvents& stick = Stick({panel, "Stick"}, "SteerX", "SteerY", {"SteerRight", "SteerLeft"});
        Place(stick, anchor::kLeft, {40, 0});
        Show();

        const Vec2 onSlew = SpotOf(slew), onLever = SpotOf(lever), onStick = SpotOf(stick);
        if (c.holder == Holder::Finger) {
            SyntheticInput::FingerDown(0, onSlew);
            SyntheticInput::FingerDown(1, onLever);
            SyntheticInput::FingerDown(2, onStick);
            Tick();
            SyntheticInput::FingerMove(1, onLever - Vec2{0, 300});
            SyntheticInput::FingerMove(2, onStick + Vec2{300, 0});
        } else if (c.holder == Holder::Key) {
            // A works both the slew button and the stick, and Up works the lever, so two keys hold
            // all three controls.
            for (const char* key : {"A", "Up"}) SyntheticInput::Key(key, true);
        } else {
            SyntheticInput::Pad("leftx", -1);
            SyntheticInput::Pad("righty", -1);
        }
        Tick(2);
        // Without these two checks a control that was never held would pass as one that was let
        // go.
        EXPECT_LT(Last("SlewX"), 0);
        EXPECT_GT(Last("BoomY"), 0);

        if (c.loss == Loss::Hidden) panel.SetActive(false);
        else if (c.loss == Loss::FocusLost) SyntheticInput::LoseFocus();
        else SyntheticInput::UnplugPad();
        // One tick has to be enough for the zeros to go out.
        Tick();
        EXPECT_FLOAT_EQ(Last("SlewX"), 0);
        EXPECT_FLOAT_EQ(Last("SteerX"), 0);
        // A lever that a finger lets go of springs back; one that is hidden has no time for that.
        if (c.loss == Loss::Hidden || c.holder != Holder::Finger) {
            EXPECT_FLOAT_EQ(Last("BoomY"), 0);
        }
        Wait(0.5f);
        EXPECT_FLOAT_EQ(Last("BoomY"), 0);

        // Whatever the devices still report as held, let it go before the next case.
        SyntheticInput::LoseFocus();
        // Destroyed before the record is cleared, so that nothing sent on the way out counts in
        // the next case.
        panel.DestroyNow();
        Tick();
        sent.clear();
    }
}

// While both keys are down the later one wins, and letting it go brings back the earlier one
// instead of zero. For A then D on SlewX the values run -1, 1, -1, 0.
TEST_F(OnScreenControlsTest, LettingGoOfOneOfTwoOppositeKeysSendsTheOther) {
    HoldButton({hud, "SlewLeft"}, "SlewX", "slew-left", {.binding = "MainLeft", .positive = false});
    HoldButton({hud, "SlewRight"}, "SlewX", "slew-right", {.binding = "MainRight"});
    SliderEvents& lever = Lever({hud, "Boom"}, "BoomY", {.positive = "SecondUp", .negative = "SecondDown"});
    // The stick keeps its default place, since this test works it by keys and never by a finger.
    Stick({hud, "Stick"}, "SteerX", "SteerY", {"SteerRight", "SteerLeft"});
    Place(lever, anchor::kRight, {});
    Show();

    struct Case {
        const char* action;
        const char *first, *second;
        float firstValue, secondValue;
    };
    const Case cases[] = {{"SlewX", "A", "D", -1, 1},
                          {"SlewX", "D", "A", 1, -1},
                          {"BoomY", "Up", "Down", 1, -1},
                          {"SteerX", "A", "D", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + std::string(" ") + c.first + "+" + c.second);
        SyntheticInput::Key(c.first, true);
        Tick();
        SyntheticInput::Key(c.second, true);
        Tick();
        EXPECT_FLOAT_EQ(Last(c.action), c.secondValue);
        SyntheticInput::Key(c.second, false);
        Tick();
        EXPECT_FLOAT_EQ(Last(c.action), c.firstValue);
        SyntheticInput::Key(c.first, false);
        Tick();
        EXPECT_FLOAT_EQ(Last(c.action), 0);
    }
}

TEST_F(OnScreenControlsTest, ALeverSpringsBackToZero) {
    SliderEvents& lever = Lever({hud, "Boom"}, "BoomY", {.positive = "SecondUp", .negative = "SecondDown"});
    Show();
    Slider& slider = *lever.Get<Slider>();
    // 0.5 loses 25/60 of itself a tick, and is let go at 0 on the 16th; a negative value goes at once.
    slider.SetValue(0.5f);
    // After 15 ticks about 0.5 * (35/60)^15 = 0.00015 is left. One more would leave 0.00009, and
    // there the slider is set to exactly 0.
    Tick(15);
    EXPECT_GT(slider.value(), 0);
    Tick();
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FLOAT_EQ(Last("BoomY"), 0);
    slider.SetValue(-0.3f);
    Tick();
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(OnScreenControlsTest, TiltSteersOutsideItsDeadZone) {
    auto& tilt = hud.Add<TiltSteering>();
    tilt.othersMinimumSteerValue = 0.1f;
    // The dead zone is also taken off what lies outside it, so a lean of 1 g gives 0.9 and not 1.
    // The small lean follows a large one, so a zero has to be sent on entering the zone, or the
    // last value would remain 0.5.
    const std::pair<float, float> cases[] = {{0.2f, 0.5f}, {0.02f, 0}, {-0.2f, -0.5f}, {1, 0.9f}};
    for (const auto& [lean, steer] : cases) {
        SyntheticInput::Tilt({lean, 0, 0});
        Tick();
        EXPECT_NEAR(Last("SteerX"), steer, 1e-5f) << "at " << lean << " g";
    }
}

TEST_F(OnScreenControlsTest, TheOrbitSurfaceReadsSwipesAndPinches) {
    MouseOrbitTouchDetector& orbit = OrbitSurface({hud, "Orbit"});
    Show();
    const Vec2 a{400, 360}, b{800, 360};

    // A swipe is this tick's movement, and nothing under a resting finger.
    SyntheticInput::FingerDown(0, a);
    Tick();
    SyntheticInput::FingerMove(0, a + Vec2{30, 0});
    Tick();
    EXPECT_EQ(orbit.SwipeValue, (Vec2{30, 0}));
    Tick();
    EXPECT_EQ(orbit.SwipeValue, Vec2());

    // Fingers that move apart pinch out.
    SyntheticInput::FingerDown(1, b);
    Tick();
    EXPECT_TRUE(orbit.IsPinched());
    SyntheticInput::FingerMove(1, b + Vec2{50, 0});
    Tick();
    // The pinch is the old distance less the new one. The first finger rests at x = 430, so the
    // gap grows from 370 to 420 and gives -50; the second finger's movement does not count as a
    // swipe meanwhile.
    EXPECT_FLOAT_EQ(orbit.PinchValue, -50);
    EXPECT_EQ(orbit.SwipeValue, Vec2());

    // When the first finger lifts, the second swipes on from where it is, and the pinch is over.
    SyntheticInput::FingerUp(0, a + Vec2{30, 0});
    Tick();
    EXPECT_FALSE(orbit.IsPinched());
    EXPECT_TRUE(orbit.IsTouched());
    EXPECT_EQ(orbit.PinchValue, 0);
    SyntheticInput::FingerMove(1, b + Vec2{40, 0});
    Tick();
    // Measured from the second finger's own last place, 850 to 840. Measured from where the first
    // finger lifted, it would be a jump of 410.
    EXPECT_EQ(orbit.SwipeValue, (Vec2{-10, 0}));
    EXPECT_EQ(orbit.PinchValue, 0);
    SyntheticInput::FingerUp(1, b + Vec2{40, 0});
    Tick();
    EXPECT_FALSE(orbit.IsTouched());
}

} // namespace
} // namespace bw
