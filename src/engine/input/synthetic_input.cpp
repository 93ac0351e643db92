/*
 * Builds SDL events by hand and passes each one straight to `Input::Feed`, without SDL's own
 * queue. Names of keys and controller elements are first looked up through `Input`; an unknown one
 * feeds nothing. No state is kept here between calls.
 */
#include "engine/input/synthetic_input.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

#include <SDL.h>

namespace bw {
namespace {

/// An instance id that no real controller gets.
constexpr SDL_JoystickID kPad = 1 << 20;

// Zeroed as a whole, so that fields a caller leaves unset read as 0.
SDL_Event Blank(SDL_EventType type) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    return event;
}

void FeedFinger(SDL_EventType type, int id, Vec2 pixel) {
    SDL_Event event = Blank(type);
    event.tfinger.fingerId = id;
    // SDL gives touches as shares of the window: pixel 480 on a screen 1920 wide becomes 0.25.
    event.tfinger.x = pixel.x / Screen::size().x;
    event.tfinger.y = pixel.y / Screen::size().y;
    Input::Feed(event);
}

} // namespace

void SyntheticInput::FingerDown(int id, Vec2 pixel) { FeedFinger(SDL_FINGERDOWN, id, pixel); }
void SyntheticInput::FingerMove(int id, Vec2 pixel) { FeedFinger(SDL_FINGERMOTION, id, pixel); }
void SyntheticInput::FingerUp(int id, Vec2 pixel) { FeedFinger(SDL_FINGERUP, id, pixel); }

bool SyntheticInput::Key(std::string_view name, bool down) {
    SDL_Event event = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
    event.key.keysym.sym = Input::KeyCode(name);
    if (event.key.keysym.sym < 0) return false;
    Input::Feed(event);
    return true;
}

bool SyntheticInput::Pad(std::string_view name, float value) {
    // One numbering covers both kinds: buttons come first, and axis n is
    // `SDL_CONTROLLER_BUTTON_MAX` + n.
    const int element = Input::PadElement(name);
    if (element < 0) return false;
    SDL_Event event = Blank(value >= 0.5f ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
    if (element < SDL_CONTROLLER_BUTTON_MAX) {
        event.cbutton.which = kPad;
        event.cbutton.button = Uint8(element);
    } else {
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = kPad;
        event.caxis.axis = Uint8(element - SDL_CONTROLLER_BUTTON_MAX);
        // The clamp keeps the product within 16 bits; -1 gives -32767.
        event.caxis.value = Sint16(RoundToInt(Clamp(value, -1, 1) * SDL_JOYSTICK_AXIS_MAX));
    }
    Input::Feed(event);
    return true;
}

void SyntheticInput::UnplugPad() {
    SDL_Event event = Blank(SDL_CONTROLLERDEVICEREMOVED);
    event.cdevice.which = kPad;
    Input::Feed(event);
}

void SyntheticInput::Type(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        SDL_Event event = Blank(SDL_TEXTINPUT);
        // One character takes at most 4 bytes, so it fits whole, and the zeroed event leaves its
        // terminator.
        EncodeUtf8({&character, 1}).copy(event.text.text, sizeof event.text.text - 1);
        Input::Feed(event);
    }
}

void SyntheticInput::Tilt(Vec3 acceleration) {
    SDL_Event event = Blank(SDL_SENSORUPDATE);
    // SDL reports acceleration in m/s², so 1 g becomes 9.80665.
    for (int axis = 0; axis < 3; ++axis) event.sensor.data[axis] = acceleration[axis] * SDL_STANDARD_GRAVITY;
    Input::Feed(event);
}

void SyntheticInput::LoseFocus() {
    SDL_Event event = Blank(SDL_WINDOWEVENT);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::Feed(event);
}

} // namespace bw
