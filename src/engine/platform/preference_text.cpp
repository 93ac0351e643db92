/*
 * Turns the preferences into text and back. `Write` puts out one line a value, and `Parse` splits
 * the text into lines and has a `LineReader` consume type, key and value from left to right. A
 * fault in a line is thrown as a `LineFault` and leaves `Parse` as a `FileError` with the place
 * added. `Quote` and `Unescaped` mirror each other, so an escape added to one needs its
 * counterpart in the other.
 */
#include "engine/platform/preference_text.h"

#include "engine/core/text.h"
#include "engine/platform/files.h"

#include <fmt/core.h>

#include <optional>

namespace bw::PreferenceText {
namespace {

constexpr std::string_view kHeading = "# Brackwold's preferences: one value a line, as its type, \"key\" and value.\n";
// In the order of the alternatives of `Value`, since `Write` picks the name by `value.index()`: 0
// is int, 1 float, 2 text.
constexpr std::string_view kTypeNames[] = {"int", "float", "text"};

/// What is wrong with one line; the caller adds where it is.
class LineFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        // Line breaks must be escaped because `Parse` splits at them before it looks at quotes.
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c;
        }
    }
    return quoted + '"';
}

std::string ValueText(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value)) return FloatToText(*number);
    return Quote(std::get<std::string>(value));
}

/// Reads one line, from left to right. A fault is a text that says what was expected.
class LineReader {
public:
    // Keeps only a view, so the line has to outlive the reader and the words it returns.
    explicit LineReader(std::string_view line) : rest_(line) {}

    std::string_view Word() {
        SkipBlanks();
        const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    std::string Quoted() {
        SkipBlanks();
        if (!rest_.starts_with('"')) throw LineFault("a quoted text was expected");
        rest_.remove_prefix(1);
        std::string text;
        while (!rest_.empty() && rest_.front() != '"') {
            char c = Take();
            // A backslash at the very end has nothing after it to take; the null character is
            // passed instead and refused as no escape.
            if (c == '\\') c = Unescaped(rest_.empty() ? '\0' : Take());
            text += c;
        }
        if (rest_.empty()) throw LineFault("the quote is not closed");
        rest_.remove_prefix(1);
        return text;
    }

    Value ValueOf(std::string_view type) {
        if (type == "text") return Quoted();
        const std::string_view number = Word();
        // A word that does not parse as its type falls through to the fault below.
        if (type == "int")
            if (const std::optional<int> parsed = ParseInt(number)) return *parsed;
        if (type == "float")
            if (const std::optional<float> parsed = ParseFloat(number)) return *parsed;
        throw LineFault(fmt::format("\"{}\" is no {}", number, type));
    }

    void ExpectEnd() {
        SkipBlanks();
        // `int "Lives" 3 4` ends here, with "4" left over.
        if (!rest_.empty()) throw LineFault(fmt::format("\"{}\" follows the value", rest_));
    }

private:
    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }
    void SkipBlanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }
    static char Unescaped(char c) {
        switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        default: throw LineFault(fmt::format("\"\\{}\" is no escape", c));
        }
    }

    std::string_view rest_;
};

void ParseLine(std::string_view line, Values& values) {
    LineReader reader(line);
    const std::string_view type = reader.Word();
    if (!Contains(kTypeNames, type))
        throw LineFault(fmt::format("\"{}\" is no type of value (int, float or text)", type));
    std::string key = reader.Quoted();
    // Checked before the assignment, which would silently replace the earlier value.
    if (values.Contains(key)) throw LineFault(fmt::format("\"{}\" is there twice", key));
    values[key] = reader.ValueOf(type);
    reader.ExpectEnd();
}

} // namespace

std::string Write(const Values& values) {
    std::string text(kHeading);
    for (const auto& [key, value] : values)
        text += fmt::format("{} {} {}\n", kTypeNames[value.index()], Quote(key), ValueText(value));
    return text;
}

Values Parse(std::string_view text, std::string_view source) {
    Values values;
    int lineNumber = 0;
    for (const std::string& line : Split(text, '\n')) {
        // Blank lines and comments count too, so the number is the one an editor shows.
        ++lineNumber;
        const std::string_view content = Trim(line);
        if (content.empty() || content.starts_with('#')) continue;
        try {
            ParseLine(content, values);
        } catch (const LineFault& fault) {
            // One bad line rejects the whole text; no partial values are returned.
            throw FileError(fmt::format("{}:{}: {}", source, lineNumber, fault.what()));
        }
    }
    return values;
}

} // namespace bw::PreferenceText
