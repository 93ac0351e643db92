#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace bw {

class UIMap;

/// The picture of the map screen. A tap picks an icon, one finger pans and two fingers zoom.
///
/// Its rectangle is square, with the pivot at the middle of its right edge, so that its local points run from -w to 0
/// across and from -w/2 to w/2 up, over the whole texture.
class MapDisplay : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float kNoPinch = -1; ///< `prevDist` after a one-finger step.

    Ref<UIMap> uiMap;
    Vec2 origin;    ///< Where the followed touch began.
    Vec2 direction; ///< Cleared on release.
    bool touched = false;
    int pointerID = 0; ///< The followed finger, which is the first.
    Vec2 firstPos;     ///< Of the first finger, while two or more are down.
    float prevDist = 0, dist = 0;
    float zoomSensitivity = 3; ///< Pixels of change in the fingers' distance below which a pinch does nothing.
    float zoomSpeed = 20;      ///< Metres of orthographic size for a pinch step.
    TexturePtr renderTexture;

    /// The pixel of the texture under the pointer; (0, 0) outside the picture.
    Vec2 GetLocalCursor(const PointerEvent& event) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void OnCreate() override;
    void OnDisable() override;
    /// One step of a drag, with `fingers` touches on the screen.
    void Drag(const PointerEvent& event, int fingers);
};

} // namespace bw
