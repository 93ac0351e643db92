#pragma once

#include "engine/widgets/graphics/bitmap.h"

#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace bw {

/// A typeface. Its measures are in ems, the same at every size, so that a layout does not depend on the screen.
class Font {
public:
    /// The first three are the weights of `FontWeight`.
    enum class Face { Regular, SemiBold, Bold, Icons };

    static constexpr float kCapHeight = 0.727f; ///< Of the text faces.

    /// Throws when the font is not installed.
    static Font& Get(Face face);
    /// Throws for a name that the icon font lacks.
    static char32_t IconNamed(std::string_view name);

    explicit Font(Face face);
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    /// The origin of a letter is on its baseline; that of an icon is the top left of its square.
    Bitmap Render(char32_t code, int pixelsPerEm);

private:
    struct Handles;

    float Width(std::u32string_view text) const;

    Face face_;
    std::unique_ptr<Handles> handles_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;
};

} // namespace bw
