/*
 * Splits a line into words, then reads those words by index as text, whole numbers, finite numbers
 * or times. The typed readers all go through Word, so a missing argument fails the same way for
 * each.
 */
#include "driver/command_line.h"

#include "engine/core/text.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace bw::driver {

std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Blanks are skipped before the test for the end, or trailing ones would start another word
    // and be reported as an open quote.
    while (!(stream >> std::ws).eof())
        if (!(stream >> std::quoted(words.emplace_back()))) throw CommandError("a quote is not closed");
    return words;
}

const std::string& Arguments::Word(int index) const {
    if (index >= count()) throw CommandError("an argument is missing");
    return words_[index];
}

int Arguments::Int(int index) const {
    const auto value = ParseInt(Word(index));
    if (!value) throw CommandError(fmt::format("\"{}\" is not a whole number", Word(index)));
    return *value;
}

float Arguments::Number(int index) const {
    const auto value = ParseFloat(Word(index));
    // Seconds relies on this: NaN would pass both of its range comparisons.
    if (!value || !std::isfinite(*value)) throw CommandError(fmt::format("\"{}\" is not a number", Word(index)));
    return *value;
}

float Arguments::Seconds(int index) const {
    constexpr float kDay = 24 * 60 * 60;
    const float seconds = Number(index);
    if (seconds < 0 || seconds > kDay) throw CommandError(fmt::format("a time lies between 0 and {} seconds", kDay));
    return seconds;
}

} // namespace bw::driver
