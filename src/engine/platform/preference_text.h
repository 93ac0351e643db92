#pragma once

#include "engine/core/containers.h"

#include <string>
#include <string_view>
#include <variant>

/// The text form of the preference file: one value a line, such as `float "MusicVolume" 0.75`. Keys and texts are
/// quoted, so that they may hold anything, and numbers are written the same whatever the language.
namespace bw::PreferenceText {

using Value = std::variant<int, float, std::string>;
using Values = OrderedMap<std::string, Value>;

std::string Write(const Values& values);
/// Throws a `FileError` that names `source` and the line of the first fault.
Values Parse(std::string_view text, std::string_view source);

} // namespace bw::PreferenceText
