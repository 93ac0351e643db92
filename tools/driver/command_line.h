#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bw::driver {

/// A command that cannot be carried out. Its text is the answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Splits at blanks. Double quotes keep a word with blanks together, and `\"` is a quote within them.
std::vector<std::string> SplitWords(std::string_view line);

/// The words after a command's name. Asking for one that is missing or malformed throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    int count() const { return int(words_.size()); }
    const std::string& Word(int index) const;
    int Int(int index) const;
    /// A finite number.
    float Number(int index) const;
    /// A length of time that a command may well wait for.
    float Seconds(int index) const;

private:
    std::vector<std::string> words_;
};

} // namespace bw::driver
