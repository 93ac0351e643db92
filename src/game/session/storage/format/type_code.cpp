#include "game/session/storage/format/type_code.h"

namespace bw {
namespace {

// One step for each pair of units, and a shorter one for a last unit alone, then a final mixing that spreads every
// bit of the state over the whole code.
std::uint32_t MixPair(std::uint32_t hash, std::uint32_t first, std::uint32_t second) {
    hash += first;
    const std::uint32_t shifted = (second << 11) ^ hash;
    hash = (hash << 16) ^ shifted;
    return hash + (hash >> 11);
}

std::uint32_t MixLastUnit(std::uint32_t hash, std::uint32_t unit) {
    hash += unit;
    hash ^= hash << 11;
    return hash + (hash >> 17);
}

std::uint32_t Avalanche(std::uint32_t hash) {
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    return hash + (hash >> 6);
}

} // namespace

std::uint32_t TypeCode(std::string_view typeName) {
    if (typeName.empty()) return 0;
    const auto unit = [&](std::size_t i) { return std::uint32_t(std::uint8_t(typeName[i])); };
    std::uint32_t hash = std::uint32_t(typeName.size());
    std::size_t i = 0;
    for (; i + 1 < typeName.size(); i += 2) hash = MixPair(hash, unit(i), unit(i + 1));
    if (i < typeName.size()) hash = MixLastUnit(hash, unit(i));
    return Avalanche(hash);
}

} // namespace bw
