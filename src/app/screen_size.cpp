/*
 * Reads a window size from text, with one message for whatever is wrong with it.
 */
#include "app/screen_size.h"

#include "engine/core/text.h"

#include <stdexcept>

namespace bw {

std::pair<int, int> ParseScreenSize(std::string_view text) {
    constexpr int kSmallest = 160, kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](int index) {
        // A wrong number of sides, or a side that does not parse, counts as 0 and so fails the
        // range check: "1280" throws just as "100x720" does.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallest && pixels <= kLargest) return pixels;
        throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
    };
    return {side(0), side(1)};
}

} // namespace bw
