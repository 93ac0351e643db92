/*
 * Turns world points into viewport points and back, and tests spheres and boxes against a view's
 * six planes. Only HalfSizeAt tells a perspective lens from an orthographic one; the rest builds
 * on it and serves both.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace bw {

Vec2 View::HalfSizeAt(float depth) const {
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView / 2 * kDegToRad);
    return {halfHeight * aspect, halfHeight};
}

Vec3 View::ToViewport(Vec3 worldPoint) const {
    const Vec3 local = Inverse(pose.rotation) * (worldPoint - pose.position);
    // At depth zero a perspective view has no size, and the point lands on the centre, 0.5.
    const Vec2 size = HalfSizeAt(local.z) * 2;
    return {0.5f + DivideOrZero(local.x, size.x), 0.5f + DivideOrZero(local.y, size.y), local.z};
}

Vec3 View::FromViewport(Vec3 point) const {
    const Vec2 size = HalfSizeAt(point.z) * 2;
    return pose.position + pose.rotation * Vec3{(point.x - 0.5f) * size.x, (point.y - 0.5f) * size.y, point.z};
}

float View::ScreenHeightOf(Vec3 worldPoint, float size) const {
    // The least distance avoids dividing by zero at the eye.
    return size / (2 * HalfSizeAt(std::max(Distance(worldPoint, pose.position), kTinyLength)).y);
}

Frustum::Frustum(const View& view) : origin_(view.pose.position) {
    const Vec2 atEye = view.HalfSizeAt(0);
    // The size at the eye is zero in perspective, and the slope is zero in an orthographic view.
    // As one of them is zero, a side plane's offset stays right when its normal is scaled to
    // length one.
    const Vec2 slope = view.HalfSizeAt(1) - atEye;
    const auto plane = [&](Vec3 inward, float offset) { return Plane{view.pose.rotation * Normalized(inward), offset}; };
    planes_ = {plane({1, 0, slope.x}, atEye.x), plane({-1, 0, slope.x}, atEye.x), plane({0, 1, slope.y}, atEye.y),
               plane({0, -1, slope.y}, atEye.y), plane(kForward, -view.nearClip), plane(kBack, view.farClip)};
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::all_of(planes_.begin(), planes_.end(),
                       [&](const Plane& plane) { return Dot(plane.inward, center - origin_) + plane.offset >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Plane& plane) {
        return Dot(plane.inward, box.center - origin_) + plane.offset >= -Dot(Abs(plane.inward), box.extents);
    });
}

} // namespace bw
