#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and numbers read and write the same in every language.
namespace bw {

/// Also raises accented Latin letters, and writes ß as SS.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool HasSubstring(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The whole text, but for blanks around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The shortest text that `ParseFloat` reads back as exactly this value.
std::string FloatToText(float value);

/// Fills the places "{0}", "{1}"... of a pattern that comes from data. "{0,5}" pads to that width on the left, and
/// "{0,-5}" on the right. A place without a value stays as it is.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& values);

template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    return FillPattern(pattern, {fmt::format("{}", values)...});
}

} // namespace bw
