/*
 * Keeps the pointers that are down in one map and derives the HUD's camera events from it. The
 * first press and the last release raise an event each, and each drag step of a known pointer
 * raises a pan and then a pinch.
 */
#include "game/vehicles/cameras/camera_move.h"

namespace bw {
namespace {

/// The mean distance of the points from their centre.
float Spread(const std::vector<Vec2>& points) {
    if (points.empty()) return 0;
    Vec2 center;
    for (const Vec2 point : points) center += point;
    center = center / float(points.size());
    float sum = 0;
    for (const Vec2 point : points) sum += Distance(point, center);
    return sum / float(points.size());
}

} // namespace

void CameraMove::OnPointerDown(const PointerEvent& event) {
    const bool first = fingers.empty();
    fingers[event.pointerId] = event.position;
    if (first) OnTouchBegan.Raise(event);
}

void CameraMove::OnPointerUp(const PointerEvent& event) {
    // A pointer that is not in the map, for one because disabling cleared it, ends nothing.
    if (fingers.erase(event.pointerId) == 0) return;
    if (fingers.empty()) OnTouchEnded.Raise(event);
}

void CameraMove::OnDrag(const PointerEvent& event) {
    const auto moved = fingers.find(event.pointerId);
    if (moved == fingers.end()) return;
    moved->second = event.position;

    // One event moves one finger; the others stand still in this step.
    std::vector<Vec2> before, after;
    // With two fingers 100 pixels apart, one moving 10 outwards takes the spread from 50 to 55, so
    // both the pan and the pinch are 5. A lone finger has no spread and pinches by 0.
    for (const auto& [id, position] : fingers) {
        after.push_back(position);
        before.push_back(id == event.pointerId ? position - event.delta : position);
    }
    OnTouchMoved.Raise(event.delta / float(fingers.size()));
    OnScaled.Raise(Spread(after) - Spread(before));
}

} // namespace bw
