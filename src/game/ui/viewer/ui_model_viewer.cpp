#include "game/ui/viewer/ui_model_viewer.h"

#include "engine/core/math.h"
#include "engine/core/quat.h"
#include "engine/core/time.h"

namespace bw {

void UIModelViewer::OnPointerEnter(const PointerEvent& /*event*/) { isOverBox = true; }
void UIModelViewer::OnPointerExit(const PointerEvent& /*event*/) { isOverBox = false; }
void UIModelViewer::OnPointerDown(const PointerEvent& /*event*/) { isPointerDown = true; }
void UIModelViewer::OnPointerUp(const PointerEvent& /*event*/) { isPointerDown = false; }

void UIModelViewer::OnDrag(const PointerEvent& event) {
    if (!isPointerDown || !isOverBox) return;
    m_orbitX += event.delta.x;
    m_orbitY -= event.delta.y;
}

// Game time, so a page that stops time stops the easing too.
void UIModelViewer::OnLateFrame() { DoOribit(Time::Delta()); }

void UIModelViewer::DoOribit(float seconds) {
    if (!cameraTransform || !model) return;
    const float dt = Clamp(seconds, 0, kLongestStepSeconds);
    CameraOrbitSettings& orbit = orbitSettings;
    orbit.distance = Clamp(orbit.distance, orbit.minDistance, orbit.maxDistance);
    m_orbitDistance += (orbit.distance - m_orbitDistance) * Clamp01(orbit.distanceDamping * dt);
    // Held in the target itself, so that a drag past a limit builds up nothing to undo.
    m_orbitY = Clamp(m_orbitY, orbit.minVerticalAngle, orbit.maxVerticalAngle);

    const Quat target = Quat::Euler(m_orbitY, m_orbitX, 0);
    const Quat turned = Slerp(cameraTransform->rotation(), target, Clamp01(dt * orbit.orbitDamping));
    cameraTransform->SetRotation(turned);
    cameraTransform->SetPosition(model->position() + turned * Vec3{0, 0, -m_orbitDistance});
}

} // namespace bw
