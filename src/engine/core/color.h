/*
 * Holds a colour as four floats, with ways to build, tint and blend it. Nothing here clamps, so
 * results above 1 carry through later steps.
 */
#pragma once

#include "engine/core/math.h"

#include <cstdint>

namespace bw {

/// sRGB with straight alpha, nominally 0..1. A component above 1 is drawn as 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Divides by 255, so 255 becomes exactly 1.
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr bool operator==(const Color&) const = default;
    // Alpha is multiplied too: tinting with white changes nothing, while two half-transparent
    // colours give 0.25.
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

// Blends the stored sRGB values directly, alpha included.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace bw
