#pragma once

#include "engine/widgets/graphics/font.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

struct Letter {
    char32_t code = 0;
    Font::Face face = Font::Face::Regular;
    float advance = 0; ///< Ems, with the kerning towards the next letter.
};

/// The letters of a text, with its markup applied.
std::vector<Letter> ShapeText(const std::string& text, const TextStyle& style);

/// Letters broken into lines.
struct TextBlock {
    struct Line {
        std::vector<Letter> letters;
        float width = 0; ///< Ems.
    };

    std::vector<Line> lines;
    float size = 0;
    bool splitsWord = false;
    bool cut = false;

    /// A `width` of infinity breaks only where the text does.
    static TextBlock Wrapped(const std::vector<Letter>& letters, float size, float width);
    /// Shrunk as far as the style allows, and then cut.
    static TextBlock FittedInto(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room);

    float Width() const;
};

} // namespace bw
