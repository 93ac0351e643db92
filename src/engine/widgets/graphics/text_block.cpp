/*
 * Turns a string into measured letters and breaks those into lines that fit a given room.
 * `ShapeText` comes first, since it settles faces, advances and kerning in ems; `Wrapped` can then
 * be run at one size after another without measuring the letters again. `FittedInto` does so from
 * the style's size downwards, and trims what still does not fit. Line widths stay in ems, and have
 * to be multiplied by the size to compare them with the room.
 */
#include "engine/widgets/graphics/text_block.h"

#include "engine/core/text.h"

#include <span>

namespace bw {
namespace {

/// Canvas units by which a text may exceed its room: the room is often the text's own, rounded size.
constexpr float kSlack = 0.5f;
constexpr char32_t kEllipsis = U'…';

bool StartsWithTag(std::u32string_view text, std::u32string_view lower, std::u32string_view upper) {
    return text.starts_with(lower) || text.starts_with(upper);
}

TextBlock::Line MakeLine(std::span<const Letter> letters) {
    while (!letters.empty() && letters.back().code == U' ') letters = letters.first(letters.size() - 1);
    TextBlock::Line line{{letters.begin(), letters.end()}};
    for (const Letter& letter : letters) line.width += letter.advance;
    return line;
}

void EndWithEllipsis(TextBlock::Line& line, float ems) {
    const Font::Face face = line.letters.empty() ? Font::Face::Regular : line.letters.back().face;
    const Letter ellipsis{kEllipsis, face, Font::Get(face).Advance(kEllipsis)};
    for (; !line.letters.empty() && line.width + ellipsis.advance > ems; line.letters.pop_back())
        line.width -= line.letters.back().advance;
    line.letters.push_back(ellipsis);
    line.width += ellipsis.advance;
}

int LinesThatFit(float height, float size, const TextStyle& style) {
    // The last line needs no leading below it.
    const float leading = (style.lineSpacing - 1) * size;
    // At size 20 and spacing 1.25 a line takes 25, so a height of 45 gives (45 + 0.5 + 5) / 25,
    // rounded down to 2 lines. One line is kept however low the room is.
    return std::max(FloorToInt((height + kSlack + leading) / (size * style.lineSpacing)), 1);
}

} // namespace

std::vector<Letter> ShapeText(const std::string& text, const TextStyle& style) {
    const std::u32string decoded = DecodeUtf8(text);
    const auto plain = Font::Face(style.weight);
    std::vector<Letter> letters;
    Font::Face face = plain;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        const bool opens = style.markup && StartsWithTag(rest, U"<b>", U"<B>");
        if (opens || (style.markup && StartsWithTag(rest, U"</b>", U"</B>"))) {
            face = opens ? Font::Face::Bold : plain;
            rest.remove_prefix(rest.find(U'>') + 1);
            continue;
        }
        // Tabs and other control characters become spaces; a newline stays, as `Wrapped` breaks on
        // it.
        const char32_t code = rest.front() < U' ' && rest.front() != U'\n' ? U' ' : rest.front();
        rest.remove_prefix(1);
        Font& font = Font::Get(face);
        if (!letters.empty() && letters.back().face == face && letters.back().code > U' ' && code > U' ')
            letters.back().advance += font.Kerning(letters.back().code, code);
        letters.push_back({code, face, code == U'\n' ? 0 : font.Advance(code)});
    }
    return letters;
}

TextBlock TextBlock::Wrapped(const std::vector<Letter>& letters, float size, float width) {
    TextBlock block{.size = size};
    const float ems = (width + kSlack) / size;
    const std::span all(letters);
    std::size_t start = 0, breakAt = 0;
    float used = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        used += letters[i].advance;
        // A space may hang over the edge, as `MakeLine` drops it from the end. Asking for `i >
        // start` leaves at least one letter on a line, without which the loop would not advance in
        // a very narrow room.
        const bool overflows = used > ems && code != U' ' && i > start;
        if (code != U'\n' && !overflows) {
            if (code == U' ' || code == U'-') breakAt = i + 1;
            continue;
        }
        const std::size_t end = code != U'\n' && breakAt > start ? breakAt : i;
        block.splitsWord |= code != U'\n' && breakAt <= start;
        block.lines.push_back(MakeLine(all.subspan(start, end - start)));
        start = code == U'\n' ? i + 1 : end;
        // Letters after the break are measured again for the new line. With `ab cd` at 1 em a
        // character, size 10 and width 40, the limit is 4.05 ems: `d` overflows, the line ends
        // after the space and `i` goes back to `c`.
        i = start - 1;
        used = 0;
    }
    if (!letters.empty()) block.lines.push_back(MakeLine(all.subspan(start)));
    return block;
}

TextBlock TextBlock::FittedInto(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
    const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
    TextBlock block;
    int maxLines = 1;
    // From 18 with a minimum of 15.5, the sizes tried are 18, 17, 16 and 15.5.
    for (float size = style.size;; size = std::max(size - 1, smallest)) {
        block = Wrapped(letters, size, style.wrap ? room.x : kInfinity);
        maxLines = LinesThatFit(room.y, size, style);
        block.cut = Count(block.lines) > maxLines || block.Width() > room.x + 2 * kSlack;
        if (size == smallest || !(block.cut || block.splitsWord)) break;
    }

    const bool dropsLines = Count(block.lines) > maxLines;
    if (dropsLines) block.lines.resize(maxLines);
    // Where lines were dropped, the last one kept gets an ellipsis even if it is short, to show
    // that more followed.
    for (Line& line : block.lines)
        if (line.width * block.size > room.x + 2 * kSlack || (dropsLines && &line == &block.lines.back()))
            EndWithEllipsis(line, room.x / block.size);
    return block;
}

float TextBlock::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest * size;
}

} // namespace bw
