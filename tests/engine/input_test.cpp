/*
 * Feeds made-up input to the engine, as raw SDL events or through SyntheticInput, and reads what
 * the following ticks report. Each step feeds first, then ticks, then checks, because input is
 * taken up by a tick.
 */
#include "engine/input/input.h"
#include "engine/input/input_map.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace bw {
namespace {

class InputTest : public EngineTest {
protected:
    InputTest() { Screen::SetSize(1280, 720); }

    // The type decides which part of the SDL event union is filled in, motion or button; the rest
    // stays zero. Positions are in window pixels, with y counted down from the top.
    static void Mouse(SDL_EventType type, int x, int y) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        Input::Feed(event);
    }
};

// Both changes arrive before the first tick, yet the press shows in that tick and the release in
// the next. Were they merged, a quick tap would leave no trace.
TEST_F(InputTest, APressAndItsReleaseInOneTickAreSeenInTurn) {
    struct Case {
        const char* name;
        std::function<void(bool)> hold;
    };
    const Case cases[] = {{"a key", [](bool down) { SyntheticInput::Key("E", down); }},
                          {"a controller button", [](bool down) { SyntheticInput::Pad("a", down ? 1 : 0); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(true);
        c.hold(false);
        Tick();
        EXPECT_TRUE(InputMap::Pressed("Act"));
        Tick();
        EXPECT_TRUE(InputMap::Released("Act"));
        Tick();
        EXPECT_FALSE(InputMap::Held("Act"));
    }
}

TEST_F(InputTest, TheMouseIsAFingerWhileItsButtonIsHeld) {
    Mouse(SDL_MOUSEMOTION, 100, 120);
    Tick();
    EXPECT_TRUE(Input::Fingers().empty());
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 120);
    Tick();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].id, Input::kMouse);
    // Fingers count y up from the bottom: with a height of 720, the window's 120 becomes 720 - 120
    // = 600.
    EXPECT_EQ(Input::Fingers()[0].position, (Vec2{100, 600}));
    Mouse(SDL_MOUSEMOTION, 130, 120);
    Tick();
    EXPECT_EQ(Input::Fingers()[0].delta, (Vec2{30, 0}));
    // Fingers of a touch screen keep their own ids beside it.
    SyntheticInput::FingerDown(7, {500, 500});
    Tick();
    ASSERT_EQ(Input::Fingers().size(), 2u);
    // The touch was fed with 7 but is reported as 0, and it keeps that number after the mouse
    // button is let go.
    EXPECT_EQ(Input::Fingers()[1].id, 0);
    Mouse(SDL_MOUSEBUTTONUP, 130, 120);
    Tick();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].id, 0);
}

} // namespace
} // namespace bw
