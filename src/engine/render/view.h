#pragma once

#include "engine/core/geometry.h"

namespace bw {

/// What a camera sees at one moment: a pose, which looks along its +z, and a lens.
struct View {
    Pose pose;
    float fieldOfView = 60; ///< Degrees, from bottom to top.
    float aspect = 1;       ///< Width over height.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height, in metres.

    /// Half the width and height of what is seen at that depth.
    Vec2 HalfSizeAt(float depth) const;
    /// To 0..1 from the bottom left corner, with z the depth in metres, which is negative behind the view.
    Vec3 ToViewport(Vec3 worldPoint) const;
    Vec3 FromViewport(Vec3 viewportPoint) const;
    /// The share of the view's height that a thing of that size takes up there.
    float ScreenHeightOf(Vec3 worldPoint, float size) const;
};

/// The six planes around a view. Its tests may pass a thing that lies just outside a corner.
class Frustum {
public:
    explicit Frustum(const View& view);

    bool Touches(Vec3 center, float radius) const;
    bool Touches(const Bounds& box) const;

private:
    struct Plane {
        Vec3 inward;
        float offset;
    };

    Vec3 origin_; ///< The planes are relative to it, which keeps them exact far from the world's own.
    std::array<Plane, 6> planes_;
};

} // namespace bw
