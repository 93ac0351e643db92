#include "driver/command_line.h"

#include <iomanip>
#include <sstream>

namespace bw::driver {

std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    while (!(stream >> std::ws).eof())
        if (!(stream >> std::quoted(words.emplace_back()))) throw CommandError("a quote is not closed");
    return words;
}

} // namespace bw::driver
