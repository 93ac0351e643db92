#pragma once

#include "engine/core/vector.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace bw {

/// A rendered outline: red, green, blue and straight alpha, row by row from the top.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    Vec2 offset; ///< Of its top left corner from the outline's origin, in pixels with y down.

    /// Frees the surface. Empty for null.
    static Bitmap Take(SDL_Surface* surface);
    /// Without its clear margins.
    Bitmap Cropped() const;
};

/// A square of `side` pixels. Throws when the source is no SVG.
Bitmap RenderSvg(const std::string& source, int side);

} // namespace bw
