#pragma once

#include "engine/core/ref.h"
#include "engine/core/vector.h"

// A component takes pointer events by also deriving from these interfaces. An event starts at the topmost graphic
// under the pointer, and goes to the nearest object from there upwards that has an enabled handler of its kind.
namespace bw {

class Object;

/// Positions are pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta; ///< Since this pointer's previous event.
    Vec2 pressPosition;
    Ref<Object> target;     ///< The topmost graphic under the pointer.
    bool dragging = false;  ///< The press has turned into a drag.
    bool cancelled = false; ///< The release is not the player's: the window has lost the focus.
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; or as soon as another object takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After a release over the pressed object. A drag cancels it.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// True to follow the pointer from its first pixel, where there is no tap to tell a drag from.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

/// Unlike the others, these reach every object above the graphic. A finger leaves when it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace bw
