#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class Texture;
struct Portrait;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture: pixels in main memory, or a surface that the renderer draws into. (0, 0) is its top left corner, in
/// pixels and in texture coordinates alike.
class Texture {
public:
    std::string name;
    /// Red, green, blue and straight alpha, row by row. Call `Changed` after editing. Empty when the renderer draws it.
    std::vector<std::uint8_t> pixels;
    bool repeats = false;
    bool mipmapped = false; ///< For pictures that are seen small or at a slant.
    int antiAliasing = 1;   ///< Samples a pixel, when a camera draws into it.
    /// What the renderer draws into it, once, when it is first shown. See portrait.h.
    std::function<Portrait()> portrait;

    static TexturePtr Filled(int width, int height, Color color = kClear);
    /// Asks `paint` for the colour at the texture coordinates of each pixel's middle.
    static TexturePtr Painted(int width, int height, const std::function<Color(Vec2 uv)>& paint);
    /// For a camera's `target`.
    static TexturePtr RenderTarget(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {float(width_), float(height_)}; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    void Changed() { ++version_; }
    std::uint64_t version() const { return version_; }

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 1;
};

} // namespace bw
