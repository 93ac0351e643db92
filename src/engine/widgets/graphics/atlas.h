#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/widgets/graphics/font.h"

#include <map>

namespace bw {

/// Keeps rendered letters, icons and pictograms together in a few textures, so that a screen is a few draw calls.
class Atlas {
public:
    struct Entry {
        TexturePtr page; ///< Null for what has no ink.
        Rect uv;
        Rect box; ///< In pixels from the outline's origin, with y down.
    };

    /// Every page is white there.
    static constexpr Vec2 kWhiteTexel{2.0f / 1024, 2.0f / 1024};

    const Entry& Glyph(Font::Face face, char32_t code, int pixelsPerEm);
    /// `source` must last as long as the application.
    const Entry& Svg(const std::string& source, int side);
    const TexturePtr& CurrentPage();
    /// Forgets everything, if resizing the window has left many sizes behind. Only between pictures.
    void Trim();

private:
    Entry Store(const Bitmap& bitmap);
    void StartPage();

    std::map<std::tuple<Font::Face, char32_t, int>, Entry> glyphs_;
    std::map<std::pair<const std::string*, int>, Entry> drawings_;
    TexturePtr page_;
    int pageCount_ = 0;
    int x_ = 0, y_ = 0, shelfHeight_ = 0;
};

} // namespace bw
