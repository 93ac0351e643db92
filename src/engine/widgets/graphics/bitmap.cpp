/*
 * Turns SDL surfaces and SVG sources into RGBA bitmaps, and crops them to their ink while keeping
 * track of where that lies.
 */
#include "engine/widgets/graphics/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace bw {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.resize(std::size_t(surface->w) * surface->h * 4);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::Cropped() const {
    // `right` and `bottom` are one past the ink: ink in columns 3 to 6 gives 3 and 7, so a width
    // of 4. The starting values are crossed, and stay so when there is no ink.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[(y * width + x) * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};

    Bitmap cropped{right - left, bottom - top, {}, offset + Vec2{float(left), float(top)}};
    for (int y = top; y < bottom; ++y) {
        const auto row = pixels.begin() + std::ptrdiff_t(y * width + left) * 4;
        cropped.pixels.insert(cropped.pixels.end(), row, row + std::ptrdiff_t(cropped.width) * 4);
    }
    return cropped;
}

Bitmap RenderSvg(const std::string& source, int side) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), int(source.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, side, side);
    // The loader leaves the stream open, and the surface does not depend on it, so it is closed
    // before the result is checked.
    SDL_RWclose(stream);
    if (!surface) throw std::runtime_error(std::string("Cannot draw a pictogram: ") + IMG_GetError());
    return Bitmap::Take(surface);
}

} // namespace bw
