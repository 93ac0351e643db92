#pragma once

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointer.h"

namespace bw {

/// The invisible surface behind the driving controls, from which the camera reads orbit and zoom gestures. The orbit
/// keys, a stick and the mouse wheel read as such gestures too.
class MouseOrbitTouchDetector : public Graphic, public PressHandler, public DragHandler, public WheelHandler {
public:
    Vec2 SwipeValue;      ///< Pixels that the single finger has moved in this tick.
    float PinchValue = 0; ///< Pixels by which the fingers have closed since the second went down.

    float keySwipe = 9;   ///< Pixels a tick that an orbit key stands for.
    float keyPinch = 120; ///< Pixels of pinch that a zoom key stands for.

    /// Empty when the HUD has none.
    static Ref<MouseOrbitTouchDetector> GetInstance();

    bool IsTouched() const { return firstTouchID != kNone || keysInUse_; }
    bool IsPinched() const { return secondTouchID != kNone || keysZoom_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void OnWheel(float notches) override;
    void Paint(Painter& /*painter*/) const override {}

private:
    static constexpr int kNone = -1;

    void OnEnable() override;
    void OnDisable() override;
    void BeginTick();
    void ReadKeys();
    void EndPinch();

    int firstTouchID = kNone, secondTouchID = kNone;
    Vec2 firstTouchPos, secondTouchPos;
    float prevDist = -1;
    float wheelTicks_ = 0; ///< For how long the wheel still zooms; negative for out.
    bool keysInUse_ = false;
    bool keysZoom_ = false;
};

} // namespace bw
