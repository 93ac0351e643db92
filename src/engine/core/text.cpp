/*
 * Reads, changes and writes UTF-8 text. Case changes decode it to one `char32_t` per character,
 * shift the letters and encode the result, while trimming, replacing and splitting work directly
 * on bytes. `FillPattern` walks along a pattern, lets `FillPlace` turn each pair of braces into a
 * value, and copies a byte unchanged when that fails.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>

namespace bw {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kCaseOffset = U'a' - U'A'; ///< The same for the accented letters of Latin-1.

// The multiplication sign lies among the capitals but is no letter; shifted, it would turn into a
// division sign.
bool IsUpper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The shift binds first, giving the mask for the lead byte's payload. For the bytes C3 A9,
    // `length` is 2 and the mask 0x1F, which leaves 3; the next byte adds 0x29, making 0xE9, é.
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so C3 41 reads as U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters spelled with more bytes than they need: C0 80 would give 0, which is
    // below the 0x80 that two bytes start at.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    return character >= kSmallestOfLength[length] && character <= 0x10FFFF ? character : kReplacementCharacter;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus. The sign stays in "+-5" so that it fails rather than
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early counts as failure too, so "12a" is no number.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, const std::vector<std::string>& values) {
    constexpr int kWidest = 200;
    const std::size_t comma = place.find(',');
    // For "0,-5" the index is 0 and the width -5, which pads on the right. Without a comma,
    // `substr` takes the whole place and the width is 0.
    const auto index = ParseInt(place.substr(0, comma));
    const auto width = comma == place.npos ? 0 : ParseInt(place.substr(comma + 1));
    if (!index || *index < 0 || *index >= int(values.size())) return std::nullopt;
    if (!width || *width < -kWidest || *width > kWidest) return std::nullopt;
    return *width < 0 ? fmt::format("{:<{}}", values[*index], -*width) : fmt::format("{:>{}}", values[*index], *width);
}

} // namespace

std::string ToUpper(std::string_view text) {
    std::u32string upper;
    for (const char32_t c : DecodeUtf8(text)) {
        // Below 32 the subtraction wraps to a huge value, which `IsUpper` refuses, so control
        // characters stay as they are.
        if (c == U'ß') upper += U"SS";
        else upper += IsUpper(c - kCaseOffset) ? c - kCaseOffset : c;
    }
    return EncodeUtf8(upper);
}

std::string ToLower(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    for (char32_t& c : lower)
        if (IsUpper(c)) c += kCaseOffset;
    return EncodeUtf8(lower);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without moving on. Replaced text is not searched again:
    // "aaa" with "aa" turned to "b" gives "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    // The first piece is known by its address, so an equal piece further on still gets its
    // separator.
    for (const std::string& piece : pieces) joined.append(&piece == pieces.data() ? "" : separator).append(piece);
    return joined;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadOf[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t c : text) {
        // Counts the bytes after the lead. U+20AC has 2: the lead is E0 | 2 = E2, and six bits
        // each give 82 and AC.
        int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        bytes += char(kLeadOf[following] | c >> 6 * following);
        while (following-- > 0) bytes += char(0x80 | (c >> 6 * following & 0x3F));
    }
    return bytes;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::string FloatToText(float value) { return fmt::format("{}", value); }

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        const auto filled = close == pattern.npos ? std::nullopt : FillPlace(pattern.substr(1, close - 1), values);
        // On failure just one byte is copied, so a later brace still gets its chance: in "{{0}"
        // the place "{0" fails, the first brace is kept, and "{0}" is then filled. Filled-in
        // values are not scanned for places.
        result += filled ? *filled : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

} // namespace bw
