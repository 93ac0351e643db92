#pragma once

#include "engine/core/text.h"

#include <optional>
#include <string>

// Flags in the saved variables of beds and trailers, written "True" and "False".
namespace bw::TrueFalse {

inline std::string Format(bool value) { return value ? "True" : "False"; }

/// Either spelling in any case, with blanks around it; empty for anything else.
inline std::optional<bool> Parse(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

} // namespace bw::TrueFalse
