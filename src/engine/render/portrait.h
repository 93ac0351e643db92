#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"

namespace bw {

/// A model by itself, framed to fill a picture.
struct Portrait {
    struct Part {
        MeshPtr mesh;
        MaterialPtr material;
        Affine frame;
        Color color = kWhite;
        Color paint = kWhite;
    };
    struct Framing {
        float yaw = 215;  ///< Degrees; the way the camera looks. At 180 it faces the model's front, its +z side.
        float pitch = 18; ///< Degrees downwards.
        float zoom = 1;
        bool onGround = false; ///< On a floor that takes its shadow, under the sky. Otherwise the rest is clear.
    };

    std::vector<Part> parts;
    Framing framing;

    static Portrait Of(MeshPtr mesh);
    /// The enabled renderers of a tree, awake or not, but for those under a hidden child.
    static Portrait Of(const Object& root);

    /// The view in which the model just fits.
    View Frame(float aspect) const;
};

// Pictures for icons. They cost nothing until they are first shown.
TexturePtr PictureOf(Template model, int width = 256, int height = 256, Portrait::Framing framing = {});
TexturePtr PictureOf(std::function<MeshPtr()> model, int width = 256, int height = 256, Portrait::Framing framing = {});

} // namespace bw
