#pragma once

#include "engine/platform/files.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bw {

/// One tagged entry of a record file: a single record, or a list of records of one type.
///
/// On disk: 0x7E, the tag, the length of the rest, 0x53 for a list, 0xFF, the type code, the data and 0x7B. A file
/// may hold several entries; the six files of a company hold one each, under the empty tag.
struct RecordEntry {
    std::string tag;
    bool isList = false;
    std::uint32_t typeCode = 0;
    std::span<const std::uint8_t> data; ///< Between the type code and the terminator.
    std::size_t begin = 0, end = 0;     ///< Where the whole entry lies in its file.
};

/// The entry of that tag, or none. Throws a `RecordError` when the entries before it, or the entry itself, are
/// malformed.
std::optional<RecordEntry> FindEntry(std::span<const std::uint8_t> file, std::string_view tag);
/// Every entry, in file order. Throws a `RecordError` for a malformed file.
std::vector<RecordEntry> ReadEntries(std::span<const std::uint8_t> file);

Bytes EncodeEntry(std::string_view tag, bool isList, std::uint32_t typeCode, std::span<const std::uint8_t> data);
/// The file with the entry of that tag replaced by `entry`, or with `entry` added at the end; the others stay.
Bytes WithEntry(std::span<const std::uint8_t> file, std::string_view tag, std::span<const std::uint8_t> entry);

} // namespace bw
