#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"
#include "game/vehicles/cameras/camera_orbit_settings.h"

namespace bw {

class QLInputManager;
class WidgetRect;

/// The box in which a panel shows a turnable model. The panel makes the model and the camera and hands both over;
/// the viewer circles the camera round the model, turns it with drags inside the box and eases towards its targets.
class UIModelViewer : public Component, public HoverHandler, public PressHandler, public DragHandler {
public:
    /// The longest frame that the easing follows: a stall does not make the camera jump.
    static constexpr float kLongestStepSeconds = 0.1f;

    CameraOrbitSettings orbitSettings; ///< The shown model's, once a panel hands them over.
    Ref<WidgetRect> modelDisplay;
    Ref<Transform> cameraTransform;
    Ref<Transform> model; ///< The point to circle: the model, or a marked viewing point in it.
    float m_orbitX = 0;   ///< Yaw in degrees, unlimited.
    float m_orbitY = 0;   ///< Pitch in degrees, held between the settings' limits.
    float m_orbitDistance = 0;
    bool isOverBox = false;
    bool isPointerDown = false;
    Ref<QLInputManager> instance;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Screen pixels turn the view one degree each.
    void OnDrag(const PointerEvent& event) override;

    /// One frame of easing over `seconds` of game time.
    void DoOribit(float seconds);

private:
    void OnLateFrame() override;
};

} // namespace bw
