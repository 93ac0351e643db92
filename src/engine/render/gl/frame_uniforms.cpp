/*
 * Computes the values that the shaders share for one shot: two matrices, the light, the sky's
 * colours and the fog. Both matrices expect positions relative to the camera, as the instances
 * have them, and the camera's world position travels separately in `eye`.
 */
#include "engine/render/gl/frame_uniforms.h"

#include "engine/render/environment.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace bw::gl {
namespace {

glm::vec4 ToVec4(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }

/// Upside down, so that a target's first row is the top of the picture.
glm::mat4 ToClip(const View& view) {
    const Vec2 half = view.HalfSizeAt(view.nearClip);
    const glm::mat4 lens = view.orthographic
                               ? glm::orthoLH_NO(-half.x, half.x, half.y, -half.y, view.nearClip, view.farClip)
                               : glm::frustumLH_NO(-half.x, half.x, half.y, -half.y, view.nearClip, view.farClip);
    return lens * ToMatrix(Affine::Of(kZero, Inverse(view.pose.rotation)));
}

/// The map moves in whole texels, or the edges of shadows would crawl as the camera moves.
glm::mat4 ToShadow(const Shot& shot, float texel) {
    // Without shadows the scale below would be zero and the matrix could not be inverted.
    if (shot.shadowRadius <= 0) return glm::mat4(1);
    Affine frame = Affine::Of(shot.shadowCenter - shot.list.view().pose.position, Quat::Look(shot.sunDirection));
    const Vec3 center = shot.shadowCenter;
    for (const Vec3 axis : {frame.x, frame.y}) {
        // Measured from the world's origin, not the camera, so the grid stays put; in doubles, as
        // a float far out loses fractions of a texel. With a texel of 0.25, 10.3 leaves a
        // remainder of 0.05 and snaps to 10.25.
        const double along = double(center.x) * axis.x + double(center.y) * axis.y + double(center.z) * axis.z;
        frame.origin -= axis * float(std::remainder(along, double(texel)));
    }
    // The inverse maps the shadowed box to -1 to 1. At a radius of 50, that is 50 m to each side
    // and 100 m either way along the rays.
    const Vec3 size = Vec3{1, -1, 2} * shot.shadowRadius;
    return glm::inverse(ToMatrix(frame * Affine::Of(kZero, {}, size)));
}

} // namespace

glm::mat4 ToMatrix(const Affine& frame) {
    return {ToVec4(frame.x, 0), ToVec4(frame.y, 0), ToVec4(frame.z, 0), ToVec4(frame.origin, 1)};
}

FrameUniforms::FrameUniforms(const Shot& shot, int shadowMapSize) {
    const Environment& environment = Environment::Current();
    // In metres: a radius of 64 on a map of 2048 gives 0.0625.
    const float texel = 2 * shot.shadowRadius / float(shadowMapSize);
    toClip = ToClip(shot.list.view());
    toShadow = ToShadow(shot, texel);
    eye = ToVec4(shot.list.view().pose.position, Time::Now());
    toSun = ToVec4(-shot.sunDirection, texel);
    sunLight = {shot.sunLight.r, shot.sunLight.g, shot.sunLight.b, 1 / float(shadowMapSize)};
    zenithColor = environment.zenithColor;
    horizonColor = environment.horizonColor;
    fog = {environment.fogStart, shot.fog ? DivideOrZero(1, environment.fogHalfDistance) : 0, 0, 0};
}

} // namespace bw::gl
