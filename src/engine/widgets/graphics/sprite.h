#pragma once

#include "engine/core/color.h"
#include "engine/scene/resources.h"

#include <functional>
#include <memory>
#include <variant>

namespace bw {

class Texture;

/// What an `Image` shows. All but pictures are outlines, which are rendered at the size at which they are drawn.
///
/// To give one a resource path: `Resources::Add<Sprite>("LotTypeIcons/marsh").art = Sprite::Icon("water")->art;`
class Sprite : public Asset {
public:
    /// Stretches without changing its corners. All in canvas units.
    struct Box {
        float radius = 0;
        float outline = 0;  ///< Above 0, only a rim of this thickness.
        float softness = 0; ///< How far the edge fades inwards: for shadows.
    };
    struct Circle {
        float hole = 0; ///< As a share of the radius.
    };
    struct Glyph {
        char32_t code = 0;
    };
    struct Svg {
        std::string source;
    };
    struct Picture {
        std::function<std::shared_ptr<Texture>()> make; ///< Called when it is first drawn, so never without a screen.
        float aspect = 1;                               ///< Width over height.
    };
    using Art = std::variant<Box, Circle, Glyph, Svg, Picture>;

    Art art = Box{};

    // Each of these makes its sprite once. They are white, to be coloured by the image.

    /// From the icon font, by its name there: "map", "chevron-left". Throws for a name that it lacks.
    static Ref<Sprite> Icon(std::string_view name);
    /// The square drawing data/pictograms/<name>.svg.
    static Ref<Sprite> Pictogram(std::string_view name);
    static Ref<Sprite> Rounded(float radius, float outline = 0, float softness = 0);
    static Ref<Sprite> Disc(float hole = 0);

    /// Width over height; 0 for a box, which has none of its own.
    float aspect() const;
    /// Null unless it is a picture.
    const std::shared_ptr<Texture>& PictureTexture() const;

private:
    mutable std::shared_ptr<Texture> picture_;
};

} // namespace bw
