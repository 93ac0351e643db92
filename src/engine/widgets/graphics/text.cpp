/*
 * Keeps a string with its style, and works out its letters, preferred size and fitted lines when
 * they are first asked for. `Changed` drops all of these results, so a setter has to call it after
 * a real change. The letters feed two separate paths: `PreferredExtent` wraps them at the style's
 * full size for the layout, and `Fitted` shrinks or cuts them for `Paint`, `EndPosition` and
 * `IsCut`. The wrapped and fitted results also remember the room they were made for, so a resize
 * renews them without `Changed`.
 */
#include "engine/widgets/graphics/text.h"

#include "engine/core/text.h"
#include "engine/widgets/graphics/painter.h"
#include "engine/widgets/graphics/text_block.h"
#include "engine/widgets/widgets.h"

namespace bw {

/// What has been worked out since the text or its style last changed.
struct Text::Cache {
    std::optional<std::vector<Letter>> letters;
    std::optional<float> preferredWidth;
    std::optional<float> wrappedAt;
    int wrappedLines = 0;
    std::optional<Vec2> fittedInto;
    TextBlock fitted;

    const std::vector<Letter>& LettersOf(const Text& text) {
        if (!letters) letters = ShapeText(text.text(), text.style());
        return *letters;
    }
};

Text::Text(std::string text, TextStyle style, Color shade)
    : text_(std::move(text)), style_(style), cache_(std::make_unique<Cache>()) {
    color = shade;
    takesPointers = false;
}

Text::~Text() = default;

std::string Text::text() const { return style_.upperCase ? ToUpper(text_) : text_; }

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Changed();
}

void Text::Changed() {
    *cache_ = {};
    if (activeAndEnabled()) Widgets::InvalidateLayout();
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Letter& letter : cache_->LettersOf(*this)) codes += letter.code;
    return EncodeUtf8(codes);
}

bool Text::IsCut() const { return Fitted().cut; }

float Text::PreferredExtent(int axis) const {
    Cache& cache = *cache_;
    if (axis == 0) {
        if (!cache.preferredWidth)
            cache.preferredWidth =
                std::ceil(TextBlock::Wrapped(cache.LettersOf(*this), style_.size, kInfinity).Width());
        return *cache.preferredWidth;
    }
    // Reads the current width, so the width has to be settled before the height is asked for.
    const float width = style_.wrap ? rect().width() : kInfinity;
    // An empty optional differs from every width, infinity included, so the first call after a
    // change wraps anew.
    if (std::exchange(cache.wrappedAt, width) != width)
        cache.wrappedLines = Count(TextBlock::Wrapped(cache.LettersOf(*this), style_.size, width).lines);
    return std::ceil(float(cache.wrappedLines) * style_.size * style_.lineSpacing);
}

const TextBlock& Text::Fitted() const {
    const Vec2 room = rect().size();
    if (std::exchange(cache_->fittedInto, room) != room)
        cache_->fitted = TextBlock::FittedInto(cache_->LettersOf(*this), style_, room);
    return cache_->fitted;
}

/// The left end of a line, at the middle of its height.
Vec2 Text::LineOrigin(const TextBlock& block, int line) const {
    const Rect room = rect().rect();
    const float lineHeight = block.size * style_.lineSpacing;
    // An empty text counts as one line, so that `EndPosition` still has a place to report.
    const float height = float(std::max(Count(block.lines), 1)) * lineHeight;
    const float width = HasIndex(block.lines, line) ? block.lines[line].width * block.size : 0;
    const Vec2 corner = room.min() + (room.size() - Vec2{width, height}) * style_.alignment;
    // Y points up but lines are counted from the top: at size 16 and spacing 1.25, two lines are
    // 40 high and their middles lie 30 and 10 above the corner.
    return {corner.x, corner.y + height - (float(line) + 0.5f) * lineHeight};
}

Vec2 Text::EndPosition() const {
    const TextBlock& block = Fitted();
    if (block.lines.empty()) return LineOrigin(block, 0);
    return LineOrigin(block, Count(block.lines) - 1) + Vec2{block.lines.back().width * block.size, 0};
}

void Text::Paint(Painter& painter) const {
    const TextBlock& block = Fitted();
    for (int line = 0; line < Count(block.lines); ++line) {
        // `DrawGlyph` wants the baseline. Half the height of a capital below the middle, it leaves
        // capitals centred in the line.
        Vec2 pen = LineOrigin(block, line) - Vec2{0, Font::kCapHeight * block.size / 2};
        for (const Letter& letter : block.lines[line].letters) {
            if (letter.code != U' ') painter.DrawGlyph(letter.face, letter.code, pen, block.size, color * tint);
            pen.x += letter.advance * block.size;
        }
    }
}

} // namespace bw
