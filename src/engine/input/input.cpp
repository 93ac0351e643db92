/*
 * Builds the state of the devices for one tick from queued SDL events. `Feed` only queues;
 * `Update` clears what belongs to the last tick and applies events in order until one would undo a
 * change of this tick. That event and those behind it wait, so a quick press is seen for at least
 * one tick. Touches and the left mouse button both pass through `ChangePointer`, which keeps the
 * list of changes and the list of fingers in step. The query functions read the one `Devices`
 * object of the application.
 */
#include "engine/input/input.h"

#include "engine/core/containers.h"
#include "engine/core/per_app.h"
#include "engine/platform/screen.h"

#include <SDL.h>

#include <deque>

namespace bw {
namespace {

// Buttons and axes share one numbering: the buttons first, then the axes from `kButtonCount` on.
constexpr int kButtonCount = SDL_CONTROLLER_BUTTON_MAX;
constexpr int kElementCount = kButtonCount + int(SDL_CONTROLLER_AXIS_MAX);
/// A stick counts as in use from here, so that its drift does not take the focus ring or the key hints over.
constexpr float kDeliberatePush = 0.5f;

// Holds what lasts from tick to tick, such as held keys, fingers and controller values, next to
// what `Update` clears, such as the wheel, the typed text and the pointer changes.
class Devices {
public:
    void Update();

    std::deque<SDL_Event> queue;
    std::vector<Finger> fingers;
    std::vector<PointerChange> pointerChanges;
    std::vector<int> heldKeys;
    // By SDL's instance id, which is not the device index that `Connect` receives.
    OrderedMap<SDL_JoystickID, std::array<float, kElementCount>> pads;
    Vec2 mouse;
    float wheel = 0;
    Vec3 acceleration;
    std::string typed;
    InputDevice lastDevice = InputDevice::Touch;
    Event<const std::string&> connected;
    Event<> disconnected;

private:
    bool UndoesThisTick(const SDL_Event& event) const;
    void Apply(const SDL_Event& event);
    void ApplyFinger(const SDL_TouchFingerEvent& event);
    void ApplyMouseButton(const SDL_MouseButtonEvent& event);
    void ApplyKey(const SDL_KeyboardEvent& event);
    void SetPad(SDL_JoystickID pad, int element, float value);
    void Connect(int deviceIndex);
    void Disconnect(SDL_JoystickID pad);
    void ChangePointer(PointerChange change);
    void ReleaseEverything();
    int FreeFingerId() const;

    // SDL's finger ids may be any number; this leads from them to the small ids that the rest of
    // the engine sees.
    OrderedMap<SDL_FingerID, int> fingerIds_;
    // What has changed in this tick, for `UndoesThisTick`.
    std::vector<int> keysChanged_, buttonsChanged_;
    bool fingerWentDown_ = false;
};

// SDL counts y down from the top: in a window 720 high, 20 becomes 700.
Vec2 FromWindow(float x, float y) { return {x, float(Screen::height()) - y}; }

void Devices::Update() {
    pointerChanges.clear();
    keysChanged_.clear();
    buttonsChanged_.clear();
    fingerWentDown_ = false;
    typed.clear();
    wheel = 0;
    for (Finger& finger : fingers) finger.delta = {};

    // With "A down, A up, B down" in the queue, this tick applies only the first. B waits too,
    // which keeps the events in order.
    for (; !queue.empty() && !UndoesThisTick(queue.front()); queue.pop_front()) Apply(queue.front());
}

bool Devices::UndoesThisTick(const SDL_Event& event) const {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return Contains(keysChanged_, event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return Contains(buttonsChanged_, event.cbutton.button);
    // One flag serves every pointer, so the release of any finger waits when some pointer went
    // down in this tick.
    case SDL_FINGERUP:
    case SDL_MOUSEBUTTONUP: return fingerWentDown_;
    default: return false;
    }
}

void Devices::Apply(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ApplyFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ApplyMouseButton(event.button);
    case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; without this a finger would count twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        mouse = FromWindow(float(event.motion.x), float(event.motion.y));
        return ChangePointer({PointerChange::Kind::Move, Input::kMouse, mouse});
    case SDL_MOUSEWHEEL: wheel += float(event.wheel.y); return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ApplyKey(event.key);
    case SDL_TEXTINPUT: typed += event.text.text; return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        buttonsChanged_.push_back(event.cbutton.button);
        return SetPad(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
    case SDL_CONTROLLERAXISMOTION:
        // SDL's axes run from -32768 to 32767, so the lowest value falls just below -1 until it is
        // clamped.
        return SetPad(event.caxis.which, kButtonCount + event.caxis.axis,
                      Clamp(float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1));
    // For an added device SDL passes the device index, for a removed one the instance id.
    case SDL_CONTROLLERDEVICEADDED: return Connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return Disconnect(event.cdevice.which);
    case SDL_SENSORUPDATE:
        // SDL reports m/s²; dividing by standard gravity gives g.
        acceleration = Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} / SDL_STANDARD_GRAVITY;
        return;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus do not arrive here, and the keys
        // would stay held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
        return;
    default: return;
    }
}

// The lowest id not in use: with fingers 0 and 2 down, the next one gets 1.
int Devices::FreeFingerId() const {
    int id = 0;
    while (std::ranges::find(fingers, id, &Finger::id) != fingers.end()) ++id;
    return id;
}

void Devices::ApplyFinger(const SDL_TouchFingerEvent& event) {
    // The counterpart for touches that SDL makes out of the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // Touch positions come as 0..1 of the window.
    const Vec2 position = FromWindow(event.x * float(Screen::width()), event.y * float(Screen::height()));
    // Null for a finger that is not down, for example after a loss of focus cancelled it. Its
    // moves and its release are then ignored.
    const int* id = fingerIds_.Find(event.fingerId);
    if (event.type == SDL_FINGERDOWN && !id) {
        lastDevice = InputDevice::Touch;
        const int newId = fingerIds_[event.fingerId] = FreeFingerId();
        ChangePointer({PointerChange::Kind::Down, newId, position});
    } else if (id && event.type == SDL_FINGERUP) {
        // `id` points into the map, so it has to be used before the entry is removed.
        ChangePointer({PointerChange::Kind::Up, *id, position});
        fingerIds_.Remove(event.fingerId);
    } else if (id) {
        ChangePointer({PointerChange::Kind::Move, *id, position});
    }
}

void Devices::ApplyMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const bool wasDown = std::ranges::find(fingers, Input::kMouse, &Finger::id) != fingers.end();
    // Drops a release whose press was cancelled, and a second press without a release between.
    if (down == wasDown) return;
    lastDevice = InputDevice::Mouse;
    mouse = FromWindow(float(event.x), float(event.y));
    ChangePointer({down ? PointerChange::Kind::Down : PointerChange::Kind::Up, Input::kMouse, mouse});
}

// Records the change and carries it over to `fingers`. A mouse that moves with no button held has
// no finger, so its move is only recorded.
void Devices::ChangePointer(PointerChange change) {
    pointerChanges.push_back(change);
    const auto finger = std::ranges::find(fingers, change.id, &Finger::id);
    if (change.kind == PointerChange::Kind::Down) {
        fingers.push_back({change.id, change.position});
        fingerWentDown_ = true;
    } else if (finger != fingers.end() && change.kind == PointerChange::Kind::Move) {
        // Several moves in one tick add up in `delta`. This needs the old position, so it comes
        // before the assignment.
        finger->delta += change.position - finger->position;
        finger->position = change.position;
    } else if (finger != fingers.end()) {
        fingers.erase(finger);
    }
}

void Devices::ApplyKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Backspace brings no text event of its own. It stands before the test for repeats so that a
    // held key goes on deleting.
    if (event.type == SDL_KEYDOWN && key == SDLK_BACKSPACE) typed += Input::kBackspace;
    // A repeat changes nothing about what is held and must not hold back the release.
    if (event.repeat) return;
    keysChanged_.push_back(key);
    if (event.type == SDL_KEYUP) {
        std::erase(heldKeys, key);
        return;
    }
    AddUnique(heldKeys, key);
    lastDevice = InputDevice::Keys;
}

void Devices::SetPad(SDL_JoystickID pad, int element, float value) {
    // The index below is not checked, so an element past the end of the array has to be dropped
    // here.
    if (element >= kElementCount) return;
    pads[pad][element] = value;
    if (std::abs(value) >= kDeliberatePush) lastDevice = InputDevice::Controller;
}

void Devices::Connect(int deviceIndex) {
    // Events can be fed without SDL's controller support running; then there is nothing to open.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const char* name = SDL_GameControllerName(controller);
    connected.Raise(name ? name : "unknown");
}

void Devices::Disconnect(SDL_JoystickID pad) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    pads.Remove(pad);
    disconnected.Raise();
}

// Fingers end with `Cancel` instead of `Up`, so that listeners can tell this from a real release.
// A control still held counts again only with its next event.
void Devices::ReleaseEverything() {
    while (!fingers.empty()) ChangePointer({PointerChange::Kind::Cancel, fingers.back().id, fingers.back().position});
    fingerIds_.clear();
    heldKeys.clear();
    pads.clear();
}

Devices& State() { return PerApp<Devices>(); }

} // namespace

void Input::Feed(const SDL_Event& event) { State().queue.push_back(event); }

void Input::OpenDevices() {
    // Controllers that are plugged in already announce themselves like new ones.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Without a touch screen the starting guess is the mouse.
    if (SDL_GetNumTouchDevices() == 0) State().lastDevice = InputDevice::Mouse;
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Stops at the first accelerometer that opens.
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor)
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
}

void Input::Update() { State().Update(); }

std::span<const Finger> Input::Fingers() { return State().fingers; }
std::span<const PointerChange> Input::PointerChanges() { return State().pointerChanges; }
Vec2 Input::MousePosition() { return State().mouse; }
float Input::Wheel() { return State().wheel; }

int Input::KeyCode(std::string_view name) {
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    return code == SDLK_UNKNOWN ? -1 : code;
}

bool Input::KeyHeld(int code) { return Contains(State().heldKeys, code); }
bool Input::KeyHeld(std::string_view name) { return KeyHeld(KeyCode(name)); }

int Input::PadElement(std::string_view name) {
    const std::string text(name);
    const int axis = SDL_GameControllerGetAxisFromString(text.c_str());
    // Axes are tried first. SDL answers -1 for an unknown button, which gives the promised -1 for
    // a name that is neither.
    return axis >= 0 ? kButtonCount + axis : SDL_GameControllerGetButtonFromString(text.c_str());
}

float Input::PadValue(int element) {
    // Strength goes by absolute value but the sign is kept: of 0.3 and -0.8 the result is -0.8.
    // With no controller it stays 0.
    float strongest = 0;
    for (const auto& [id, values] : State().pads)
        if (std::abs(values.at(element)) > std::abs(strongest)) strongest = values[element];
    return strongest;
}

Vec3 Input::Acceleration() { return State().acceleration; }
const std::string& Input::TypedText() { return State().typed; }

void Input::SetTextEntry(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

InputDevice Input::LastDevice() { return State().lastDevice; }
Event<const std::string&>& Input::ControllerConnected() { return State().connected; }
Event<>& Input::ControllerDisconnected() { return State().disconnected; }

} // namespace bw
