#pragma once

#include <algorithm>
#include <string_view>

namespace bw {

/// Ids name a company's files, so one is only ASCII letters and digits, and not too long: nothing in it can reach
/// another folder. Ours are 20 characters; the rest is slack for ids that other versions made.
inline bool IsUsableProfileID(std::string_view id) {
    constexpr std::size_t kMaxLength = 64;
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    return !id.empty() && id.size() <= kMaxLength && std::all_of(id.begin(), id.end(), isLetterOrDigit);
}

} // namespace bw
