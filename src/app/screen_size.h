#pragma once

#include <string_view>
#include <utility>

namespace bw {

/// The width and height in an option such as "1280x720". Throws, with a plain line, for anything else.
std::pair<int, int> ParseScreenSize(std::string_view text);

} // namespace bw
