/*
 * Reduces fingers, mapped keys and the mouse wheel to one swipe and one pinch value for the camera
 * to read. Each tick starts by clearing the swipe and reading the keys; the drags that follow add
 * to it. A second finger shuts the keys out and switches drags from swiping to pinching, until
 * either finger lifts.
 */
#include "game/vehicles/input/mouse_orbit_touch_detector.h"

#include "engine/input/input_map.h"
#include "engine/scene/find.h"

namespace bw {
namespace {

constexpr float kTicksPerNotch = 8;

} // namespace

Ref<MouseOrbitTouchDetector> MouseOrbitTouchDetector::GetInstance() { return FindCached<MouseOrbitTouchDetector>(); }

void MouseOrbitTouchDetector::OnEnable() {
    // The mapped actions report before this tick's pointer events arrive.
    ListenWhileEnabled(InputMap::Listeners("OrbitX", InputEventType::Update), this,
                       &MouseOrbitTouchDetector::BeginTick);
}

void MouseOrbitTouchDetector::OnDisable() {
    EndPinch();
    firstTouchID = kNone;
    SwipeValue = {};
    wheelTicks_ = 0;
    keysInUse_ = keysZoom_ = false;
}

void MouseOrbitTouchDetector::BeginTick() {
    SwipeValue = {};
    if (secondTouchID == kNone) ReadKeys();
}

void MouseOrbitTouchDetector::ReadKeys() {
    SwipeValue = Vec2{InputMap::Axis("OrbitX"), InputMap::Axis("OrbitY")} * keySwipe;
    // One notch adds 8 ticks, and the clamp spends them one at a time: with no zoom key held, a
    // notch of 1 gives a pinch of -120 on each of 8 ticks.
    PinchValue = Clamp(InputMap::Axis("ZoomOut") - wheelTicks_, -1, 1) * keyPinch;
    wheelTicks_ = MoveTowards(wheelTicks_, 0, 1);
    keysZoom_ = PinchValue != 0;
    keysInUse_ = keysZoom_ || SwipeValue != Vec2{};
}

void MouseOrbitTouchDetector::OnWheel(float notches) { wheelTicks_ += notches * kTicksPerNotch; }

void MouseOrbitTouchDetector::OnPointerDown(const PointerEvent& event) {
    if (firstTouchID == kNone) {
        firstTouchID = event.pointerId;
        firstTouchPos = event.position;
        return;
    }
    secondTouchID = event.pointerId;
    secondTouchPos = event.position;
    prevDist = Distance(firstTouchPos, secondTouchPos);
    PinchValue = 0;
}

void MouseOrbitTouchDetector::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == firstTouchID) {
        // The remaining finger becomes the first, so it can go on swiping. It must be copied
        // before EndPinch clears it; with no second finger this stores kNone.
        firstTouchID = secondTouchID;
        firstTouchPos = secondTouchPos;
        EndPinch();
    } else if (event.pointerId == secondTouchID) {
        EndPinch();
    }
}

void MouseOrbitTouchDetector::EndPinch() {
    secondTouchID = kNone;
    secondTouchPos = {};
    prevDist = -1;
    PinchValue = 0;
}

void MouseOrbitTouchDetector::OnDrag(const PointerEvent& event) {
    if (event.pointerId == firstTouchID) firstTouchPos = event.position;
    else if (event.pointerId == secondTouchID) secondTouchPos = event.position;
    else return;

    if (secondTouchID == kNone) {
        SwipeValue += event.delta;
    } else {
        SwipeValue = {};
        // Measured from the start of the pinch, not from the last event: fingers that began 300
        // apart and are now 200 apart give 100.
        PinchValue = prevDist - Distance(firstTouchPos, secondTouchPos);
    }
}

} // namespace bw
