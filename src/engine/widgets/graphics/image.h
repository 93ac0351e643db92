#pragma once

#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/graphics/sprite.h"

namespace bw {

/// A sprite; or, without one, a plain rectangle.
class Image : public Graphic {
public:
    enum class Fill {
        Whole,
        Horizontal, ///< From the left.
        Vertical,   ///< From the bottom.
        Radial,     ///< Clockwise from the top; for discs and rings.
    };

    Ref<Sprite> sprite;
    Fill fill = Fill::Whole;
    float fillAmount = 1; ///< 0..1.
    bool preserveAspect = true;

    Image() = default;
    explicit Image(Ref<Sprite> shown, Color shade = kWhite) : sprite(shown) { color = shade; }

    void Paint(Painter& painter) const override;
};

/// Shows a texture, such as the one that a camera draws into.
class TextureImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    float cornerRadius = 0; ///< Half the side makes a square round.

    void Paint(Painter& painter) const override;
};

} // namespace bw
