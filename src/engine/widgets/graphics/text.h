#pragma once

#include "engine/widgets/graphics/graphic.h"

#include <memory>

namespace bw {

struct TextBlock;

enum class FontWeight { Regular, SemiBold, Bold };

struct TextStyle {
    float size = 18;   ///< Canvas units to the em.
    float minSize = 0; ///< Above 0, a text that is too large shrinks, down to this size.
    FontWeight weight = FontWeight::Regular;
    Vec2 alignment = anchor::kLeft;
    float lineSpacing = 1.25f; ///< In ems.
    bool wrap = true;
    bool markup = true; ///< Reads <b> and </b>, in either case. Clear it for what the player has typed.
    bool upperCase = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text in the game's typeface. What does not fit its rectangle ends in an ellipsis.
class Text : public Graphic, public ContentSize {
public:
    explicit Text(std::string text = {}, TextStyle style = {}, Color shade = kWhite);
    ~Text() override;

    /// In capitals when the style says so.
    std::string text() const;
    void SetText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// As it reads, without markup.
    std::string PlainText() const;
    bool IsCut() const;
    /// On one line.
    float preferredWidth() const { return PreferredExtent(0); }
    /// At the rectangle's width.
    float preferredHeight() const { return PreferredExtent(1); }
    /// Where the next character would go, in the object's own space: the middle of the last line's end.
    Vec2 EndPosition() const;

    float PreferredExtent(int axis) const override;
    void Paint(Painter& painter) const override;

private:
    struct Cache;

    const TextBlock& Fitted() const;
    Vec2 LineOrigin(const TextBlock& block, int line) const;
    void Changed();

    std::string text_;
    TextStyle style_;
    std::unique_ptr<Cache> cache_;
};

} // namespace bw
