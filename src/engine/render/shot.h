#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace bw {

struct Portrait;

/// Everything that goes into one picture.
struct Shot {
    DrawList list;
    Camera::Background background = Camera::Background::Sky;
    Color backgroundColor;
    Vec3 sunDirection;
    Color sunLight;
    /// Shadows are drawn within this sphere, and not at all when it has no radius.
    Vec3 shadowCenter;
    float shadowRadius = 0;
    bool fineShadows = false;
    bool fog = false;
    bool snow = false;
    bool vignette = false;
    float cloudYaw = 0; ///< Degrees.

    static Shot Through(const Camera& camera);
    static Shot Of(const Portrait& portrait, float aspect);
};

} // namespace bw
