/*
 * Plays synthetic fingers, keys and a controller against real controls on a canvas and checks
 * clicks, presses, values and focus. The fixture sets up the screen and canvas, and its Add places
 * controls by pixel. Input is queued through SyntheticInput and the tests tick before they check
 * its effect. Values and listeners are exercised by direct calls instead, with no tick.
 */
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widgets.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// Follows a finger that moves on it from the first pixel of a drag.
class DragSurface : public Component, public DragHandler {
public:
    int drags = 0;
    void OnDrag(const PointerEvent& /*event*/) override { ++drags; }
};

/// A 1280x720 screen, whose canvas units are pixels.
class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        // The root member is initialised before this body runs, so it can be given its components
        // here.
        Screen::SetSize(1280, 720);
        root.Add<WidgetRect>();
        root.Add<Canvas>();
    }

    /// At so many pixels from the top left.
    template <class Control = Button>
    Control& Add(Object& parent, std::string name, Vec2 topLeft, Vec2 size = {200, 60}) {
        Object& object = parent.Child(std::move(name));
        // The canvas counts Y upwards from the anchor, while callers and fingers count it
        // downwards. A top left of {100, 300} is therefore pinned at {100, -300}.
        object.Add<WidgetRect>().Pin(anchor::kTopLeft, {topLeft.x, -topLeft.y}, size);
        auto& control = object.Add<Control>();
        control.targetGraphic = object.Add<Image>();
        return control;
    }
    // Sends all three events without a tick between them, so the caller has to tick before it
    // checks anything.
    static void Tap(Vec2 at, Vec2 releaseAt, int finger = 0) {
        SyntheticInput::FingerDown(finger, at);
        SyntheticInput::FingerMove(finger, releaseAt);
        SyntheticInput::FingerUp(finger, releaseAt);
    }

    Object& root = Object::Create("Screen");
};

TEST_F(WidgetsTest, ADragCancelsAClickAndATapDoesNot) {
    Object& list = Add<Button>(root, "List", {100, 100}, {400, 400}).object();
    list.Add<DragSurface>();
    // A child of the list, covering {100, 100} to {300, 160} on the screen. A finger put down on
    // the row is therefore also on the list that carries the DragSurface.
    Button& row = Add(list, "Row", {0, 0});
    int clicks = 0;
    row.onClick.Add([&] { ++clicks; });
    Tick();

    struct Case {
        const char* name;
        Vec2 releaseAt;
        int clicks;
    };
    // Each case presses at {150, 130}. Wandering by {6, 4}, about 7 pixels, still counts as a tap.
    const Case cases[] = {{"a tap", {150, 130}, 1},
                          {"a tap that wanders a little", {156, 134}, 1},
                          {"a drag that comes back", {150, 131}, 0},
                          {"a drag", {150, 300}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        SyntheticInput::FingerDown(0, {150, 130});
        Tick();
        // This finger goes 170 pixels away and returns to within one pixel of its start. Judged by
        // its end points alone it would be a tap, so the drag has to be remembered from the tick
        // in between.
        if (std::string_view(c.name) == "a drag that comes back") {
            SyntheticInput::FingerMove(0, {150, 300});
            Tick();
        }
        SyntheticInput::FingerMove(0, c.releaseAt);
        Tick();
        SyntheticInput::FingerUp(0, c.releaseAt);
        Tick();
        EXPECT_EQ(clicks, c.clicks);
        // Whether it clicked or dragged, a lifted finger must not leave the row pressed for the
        // next case.
        EXPECT_FALSE(row.pressed());
    }
}

TEST_F(WidgetsTest, EachFingerHoldsItsOwnControl) {
    Button& left = Add(root, "Left", {100, 100});
    Button& right = Add(root, "Right", {600, 100});
    Tick();
    SyntheticInput::FingerDown(0, {150, 130});
    SyntheticInput::FingerDown(1, {650, 130});
    // A second finger on a control that is held already changes nothing.
    SyntheticInput::FingerDown(2, {160, 130});
    Tick();
    EXPECT_TRUE(left.pressed());
    EXPECT_TRUE(right.pressed());
    // Finger 0 still holds the left button, so lifting the extra finger must not release it.
    SyntheticInput::FingerUp(2, {160, 130});
    SyntheticInput::FingerUp(1, {650, 130});
    Tick();
    EXPECT_TRUE(left.pressed());
    EXPECT_FALSE(right.pressed());
}

TEST_F(WidgetsTest, SettingAValueFromCodeTellsOnlyOfARealChange) {
    Slider& slider = Add<Slider>(root, "Slider", {100, 100});
    Toggle& toggle = Add<Toggle>(root, "Toggle", {100, 300});
    std::vector<float> told;
    slider.onValueChanged.Add([&](float value) { told.push_back(value); });
    // Both controls write to one list, the toggle as 1 or 0, so the order of all notifications is
    // checked together.
    toggle.onValueChanged.Add([&](bool on) { told.push_back(on ? 1 : 0); });

    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    // Changes the value without a notification, so the next SetValue moves from 0.7 to 1 and is
    // told as 1, not as 3.
    slider.SetValueSilently(0.7f);
    slider.SetValue(3); // Clamped to the top of the range.
    toggle.SetOn(true);
    toggle.SetOn(true);
    toggle.SetOnSilently(false);
    EXPECT_THAT(told, testing::ElementsAre(0.5f, 1, 1));
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(WidgetsTest, AuthoredListenersOutlastTheRunTimeOnesAndComeFirst) {
    Button& button = Add(root, "Button", {100, 100});
    std::vector<std::string> heard;
    // Added before the authored listener, yet heard after it: the order follows the kind of
    // listener, not the time of adding.
    button.onClick.Add([&] { heard.push_back("rule"); });
    button.onClick.authored.Add([&] { heard.push_back("builder"); });
    button.Click();
    // Removes only the listener added at run time, so the second click adds just "builder".
    button.onClick.Clear();
    button.Click();
    EXPECT_THAT(heard, testing::ElementsAre("builder", "rule", "builder"));
}

TEST_F(WidgetsTest, KeysAndAControllerMoveAVisibleFocus) {
    Object& panel = root.Child("Panel");
    panel.Add<WidgetRect>().Fill();
    panel.Add<FocusScope>();
    Button& first = Add(panel, "First", {100, 100});
    Button& second = Add(panel, "Second", {100, 200});
    int clicks = 0;
    second.onClick.Add([&] { ++clicks; });
    Tick();

    // Ticks with the key down and again with it up, so that each press is seen whole and the next
    // one counts as new.
    const auto press = [this](auto act) {
        act(true);
        Tick();
        act(false);
        Tick();
    };
    press([](bool down) { SyntheticInput::Key("Down", down); });
    EXPECT_TRUE(Focus::IsNavigating());
    // The first key only shows where the focus is.
    EXPECT_EQ(Focus::Current(), &first);
    press([](bool down) { SyntheticInput::Key("Down", down); });
    EXPECT_EQ(Focus::Current(), &second);
    press([](bool down) { SyntheticInput::Pad("dpup", down); });
    EXPECT_EQ(Focus::Current(), &first);
    // Focus was back on the first button, so it has to move down again before the controller's
    // button can click the second.
    press([](bool down) { SyntheticInput::Pad("dpdown", down); });
    press([](bool down) { SyntheticInput::Pad("a", down); });
    EXPECT_EQ(clicks, 1);

    // A touch takes the focus away, and with it the ring.
    Tap({700, 600}, {700, 600});
    // The tap lands on neither button: touching the screen at all is what ends the navigation.
    Tick(2);
    EXPECT_FALSE(Focus::IsNavigating());
}

} // namespace
} // namespace bw
