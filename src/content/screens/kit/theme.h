#pragma once

#include "engine/widgets/graphics/text.h"

/// The look of every screen: dark slate, one construction yellow, one spacing scale. Sizes are canvas units, which are
/// pixels at 1280x720. A canvas is never smaller than that; it grows in height at 4:3 and in width at 21:9.
namespace bw::theme {

// Surfaces, from the back to the front.
inline constexpr Color kBackground = Color::Hex(0x141a22);
inline constexpr Color kPanel = Color::Hex(0x1e2631);
inline constexpr Color kCard = Color::Hex(0x293341);
inline constexpr Color kControl = Color::Hex(0x3a4758);
inline constexpr Color kGlass = kBackground.WithAlpha(0.8f);          ///< A panel over the game.
inline constexpr Color kScrim = Color::Hex(0x080b10).WithAlpha(0.7f); ///< What a dialog lays over the rest.
inline constexpr Color kLine = kWhite.WithAlpha(0.1f);

inline constexpr Color kAccent = Color::Hex(0xffc21a); ///< For the main action, and for coins.
inline constexpr Color kOnAccent = Color::Hex(0x1b1f26);
inline constexpr Color kInk = Color::Hex(0xf2f5f8);
inline constexpr Color kMutedInk = Color::Hex(0xa3b0c0);
inline constexpr Color kGood = Color::Hex(0x5fd08a);
inline constexpr Color kBad = Color::Hex(0xf0655a);
inline constexpr Color kInfo = Color::Hex(0x5ab4f0);

// The spacing scale.
inline constexpr float kXs = 4, kS = 8, kM = 16, kL = 24, kXl = 40;

inline constexpr float kTouchSize = 56; ///< The least for anything that a finger has to hit.
inline constexpr float kIconSize = 28;
inline constexpr float kControlRadius = 10;
inline constexpr float kPanelRadius = 16;

inline constexpr TextStyle kDisplay{.size = 48, .minSize = 28, .weight = FontWeight::Bold, .lineSpacing = 1.15f};
inline constexpr TextStyle kTitle{.size = 30, .minSize = 20, .weight = FontWeight::Bold, .lineSpacing = 1.2f};
inline constexpr TextStyle kHeading{.size = 22, .minSize = 16, .weight = FontWeight::SemiBold};
inline constexpr TextStyle kStrong{.size = 18, .minSize = 16, .weight = FontWeight::SemiBold};
inline constexpr TextStyle kBody{.size = 18, .minSize = 16, .lineSpacing = 1.35f};
inline constexpr TextStyle kCaption{.size = 16};
inline constexpr TextStyle kOverline{.size = 16, .weight = FontWeight::SemiBold, .upperCase = true};

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
    style.alignment = alignment;
    return style;
}
constexpr TextStyle Centered(TextStyle style) { return Aligned(style, anchor::kCenter); }
constexpr TextStyle OneLine(TextStyle style) {
    style.wrap = false;
    return style;
}
/// For what the player has typed: one line, with no markup.
constexpr TextStyle Verbatim(TextStyle style) {
    style.markup = false;
    return OneLine(style);
}

} // namespace bw::theme
