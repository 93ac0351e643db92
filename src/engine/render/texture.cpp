/*
 * Makes textures, reads and writes their pixels as four bytes each, and saves them as PNG. A
 * render target starts without pixels; the other two makers build on it and fill them in.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <stdexcept>

namespace bw {
namespace {

constexpr int kChannels = 4;

// Values outside 0..1 are clamped, so 1.2 gives 255, and 0.5 gives 128.
std::uint8_t ToByte(float value) { return std::uint8_t(RoundHalfUp(Clamp01(value) * 255)); }

} // namespace

TexturePtr Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    return texture;
}

TexturePtr Texture::Filled(int width, int height, Color color) {
    TexturePtr texture = RenderTarget(width, height);
    const std::uint8_t bytes[kChannels]{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    texture->pixels.resize(std::size_t(texture->width_) * texture->height_ * kChannels);
    // Resizing has already set the bytes to zero, so a clear texture skips the loop.
    if (color != kClear)
        for (std::size_t i = 0; i < texture->pixels.size(); ++i) texture->pixels[i] = bytes[i % kChannels];
    return texture;
}

TexturePtr Texture::Painted(int width, int height, const std::function<Color(Vec2)>& paint) {
    TexturePtr texture = Filled(width, height);
    // At a width of 4 the columns are asked for at 0.125, 0.375, 0.625 and 0.875.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, paint({(float(x) + 0.5f) / float(width), (float(y) + 0.5f) / float(height)}));
    return texture;
}

Color Texture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at((std::size_t(y) * width_ + x) * kChannels);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Leaves the version as it is, so that a run of edits needs only one call to Changed at its end.
// Throws when the texture holds no pixels.
void Texture::SetPixel(int x, int y, Color color) {
    std::uint8_t* pixel = &pixels.at((std::size_t(y) * width_ + x) * kChannels);
    for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

void Texture::SavePng(const std::string& path) const {
    if (pixels.empty()) throw std::runtime_error("cannot write " + path + ": the texture holds no pixels");
    // The surface borrows the pixels and does not free them. SDL asks for a pointer that is not
    // const.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width_, height_, kChannels * 8,
                                           width_ * kChannels, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

} // namespace bw
