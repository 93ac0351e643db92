/*
 * Keeps the list of live cameras and converts points between world, viewport and screen. Enabling
 * and disabling maintain the list, which `Main` searches from the front. Conversions build a fresh
 * `View` on each call, so changed fields take effect at once.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"

namespace bw {
namespace {

AppStatic<RefList<Camera>> liveCameras;

} // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : All())
        if (camera->object().tag == kMainTag) return camera;
    return nullptr;
}

const RefList<Camera>& Camera::All() { return *liveCameras; }

void Camera::OnEnable() { liveCameras->push_back(this); }

void Camera::OnDisable() { RemoveFirst(*liveCameras, this); }

Vec2 Camera::pixelSize() const { return target ? target->size() : Screen::size(); }

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

View Camera::view() const {
    return {transform().pose(), fieldOfView, aspect(), nearClip, farClip, orthographic, orthographicSize};
}

// Viewport x and y are scaled to pixels while z stays a depth: at 1920 by 1080, (0.5, 0.5, 10)
// becomes (960, 540, 10).
Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3{pixelSize().x, pixelSize().y, 1};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint({point.x / pixelSize().x, point.y / pixelSize().y, point.z});
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // The direction is found at the origin, where short distances are still exact.
    View centered = view();
    centered.pose.position = kZero;
    // Two depths a metre apart at the same viewport point give the direction, for a perspective
    // and an orthographic view alike.
    const Vec3 start = centered.FromViewport({point.x, point.y, nearClip});
    const Vec3 further = centered.FromViewport({point.x, point.y, nearClip + 1});
    return {transform().position() + start, Normalized(further - start)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay({point.x / pixelSize().x, point.y / pixelSize().y});
}

} // namespace bw
