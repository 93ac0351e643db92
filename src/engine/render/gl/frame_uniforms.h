/*
 * Holds the values that stay the same throughout a picture, in the order and types that the shader
 * block expects.
 */
#pragma once

#include "engine/render/shot.h"

#include <glm/mat4x4.hpp>

namespace bw::gl {

/// The `Frame` block of data/shaders/common.glsl.
struct FrameUniforms {
    FrameUniforms(const Shot& shot, int shadowMapSize);

    glm::mat4 toClip;
    glm::mat4 toShadow;
    glm::vec4 eye;
    // w is a shadow texel's width in metres.
    glm::vec4 toSun;
    glm::vec4 sunLight;
    Color zenithColor;
    Color horizonColor;
    glm::vec4 fog;
};

glm::mat4 ToMatrix(const Affine& frame);

} // namespace bw::gl
