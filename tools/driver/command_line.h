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

} // namespace bw::driver
