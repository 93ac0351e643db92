#pragma once

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/pointer.h"

#include <map>

namespace bw {

/// The HUD's drag surface for the camera. It turns presses, drags and two-finger pinches into events for everyone who
/// steers a camera by hand.
class CameraMove : public Graphic, public PressHandler, public DragHandler {
public:
    using TouchBeganAction = StaticEvent<const PointerEvent&>;
    using TouchMovedAction = StaticEvent<Vec2>; ///< The mean movement of the fingers in this step, in pixels.
    using TouchEndedAction = StaticEvent<const PointerEvent&>;
    using Scale = StaticEvent<float>; ///< Pixels by which the fingers have spread from their centre in this step.

    static inline TouchBeganAction OnTouchBegan; ///< The first finger down.
    static inline TouchMovedAction OnTouchMoved;
    static inline TouchEndedAction OnTouchEnded; ///< The last finger up.
    static inline Scale OnScaled;

    int touches() const { return int(fingers.size()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }
    void Paint(Painter& /*painter*/) const override {}

private:
    void OnDisable() override { fingers.clear(); }

    std::map<int, Vec2> fingers; ///< Where each pointer that is down was last seen.
};

} // namespace bw
