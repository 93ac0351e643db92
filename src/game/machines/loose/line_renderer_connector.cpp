/*
 * Each late frame, while its line renderer is enabled, this copies the positions of `points` into
 * it, converted to the object's local space.
 */
#include "game/machines/loose/line_renderer_connector.h"

#include "engine/render/line_renderer.h"

namespace bw {

void LineRendererConnector::SwitchRenderer(bool shown) {
    if (!lr) lr = Get<LineRenderer>();
    if (!lr) return;
    lr->useWorldSpace = false;
    lr->SetEnabled(shown);
}

void LineRendererConnector::OnLateFrame() {
    // Without an earlier call to SwitchRenderer, the lines start out hidden.
    if (!lr) SwitchRenderer(false);
    if (!lr || !lr->enabled()) return;
    const int n = Count(points);
    lr->points.resize(2 * std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const Vec3 local = points[i] ? transform().InverseTransformPoint(points[i]->position()) : Vec3{};
        if (allToFirstPoint) {
            // Three points A, B, C give A A B A C A as a fan, or A B C C B A otherwise, out and
            // back.
            lr->points[2 * std::size_t(i)] = local;
        } else {
            lr->points[std::size_t(i)] = local;
            lr->points[std::size_t(2 * n - 1 - i)] = local;
        }
    }
    // A fan joins every point to the first.
    if (allToFirstPoint && n > 0)
        for (int i = 0; i < n; ++i) lr->points[2 * std::size_t(i) + 1] = lr->points[0];
}

} // namespace bw
