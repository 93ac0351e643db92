/*
 * Draws one portrait from four sides and copies the pictures into a single sheet, two by two,
 * which it saves as a PNG.
 */
#include "engine/render/model_sheet.h"

#include "engine/render/renderer.h"

namespace bw {

void SaveModelSheet(Portrait portrait, const std::string& path) {
    constexpr int kWidth = 800, kHeight = 500;
    constexpr std::array<Portrait::Framing, 4> kSides{{{.yaw = 220, .pitch = 14, .onGround = true},
                                                       {.yaw = 35, .pitch = 24, .onGround = true},
                                                       {.yaw = 270, .pitch = 2, .onGround = true},
                                                       {.yaw = 125, .pitch = 52, .onGround = true}}};
    Renderer renderer;
    const TexturePtr sheet = Texture::Filled(2 * kWidth, 2 * kHeight);
    for (int side = 0; side < Count(kSides); ++side) {
        // `portrait` was passed by value, so the caller's framing stays as it was.
        portrait.framing = kSides[side];
        const TexturePtr view = renderer.DrawPortrait(portrait, kWidth, kHeight);
        // Even sides go to column 0 and odd ones to column 1, with a new row after two: side 3
        // starts at pixel 800, 500 of the 1600 by 1000 sheet.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) sheet->SetPixel(side % 2 * kWidth + x, side / 2 * kHeight + y, view->Pixel(x, y));
    }
    sheet->SavePng(path);
}

} // namespace bw
