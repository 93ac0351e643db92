#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

/// The 32-bit code by which an entry names the type of its record: a hash of the type's name, taken in 16-bit
/// units two at a time. The names of the records are plain ASCII, one unit a character.
std::uint32_t TypeCode(std::string_view typeName);

} // namespace bw
