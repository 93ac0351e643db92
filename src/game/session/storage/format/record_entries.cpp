/*
 * Splits a record file into its tagged entries, and builds and replaces such entries. ReadEntry
 * does the parsing for both ReadEntries and FindEntry, moving the shared reader from one entry to
 * the next. The data is passed through as raw bytes; making sense of it is left to the record
 * layouts. Entries that were read only point into the file's bytes, so those must outlive them.
 */
#include "game/session/storage/format/record_entries.h"

#include "game/session/storage/format/record_error.h"
#include "game/session/storage/format/record_reader.h"
#include "game/session/storage/format/record_writer.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr std::uint8_t kTagKey = 0x7E;
constexpr std::uint8_t kCollectionKey = 0x53;
constexpr std::uint8_t kTypeMarker = 0xFF;
constexpr std::uint8_t kTerminator = 0x7B;

RecordEntry ReadEntry(RecordReader& file, std::size_t fileSize) {
    RecordEntry entry;
    // What has been consumed so far is the size less what is left, which gives the entry's offset
    // in the file.
    entry.begin = fileSize - file.left();
    file.Expect(kTagKey, "an entry's key");
    entry.tag = file.String();
    const std::int32_t length = file.Int();
    if (length < 0) throw RecordError(fmt::format("entry \"{}\" has a length of {}", entry.tag, length));
    const auto whole = file.Take(std::size_t(length));
    entry.end = fileSize - file.left();

    // A list has one more byte in front. It differs from the type marker, so the first byte alone
    // tells the two forms apart.
    entry.isList = !whole.empty() && whole[0] == kCollectionKey;
    RecordReader body(whole.subspan(entry.isList ? 1 : 0));
    body.Expect(kTypeMarker, "the type marker");
    entry.typeCode = std::uint32_t(body.Int());
    if (body.AtEnd()) throw RecordError(fmt::format("entry \"{}\" has no terminator", entry.tag));
    // All but the last byte, which is the terminator. The check above keeps this subtraction from
    // going below zero.
    entry.data = body.Take(body.left() - 1);
    body.Expect(kTerminator, "the terminator");
    return entry;
}

} // namespace

std::vector<RecordEntry> ReadEntries(std::span<const std::uint8_t> file) {
    std::vector<RecordEntry> entries;
    RecordReader reader(file);
    while (!reader.AtEnd()) entries.push_back(ReadEntry(reader, file.size()));
    return entries;
}

// Stops at the first match, so of several entries with one tag the earliest counts, and damage
// after it goes unnoticed.
std::optional<RecordEntry> FindEntry(std::span<const std::uint8_t> file, std::string_view tag) {
    RecordReader reader(file);
    while (!reader.AtEnd()) {
        RecordEntry entry = ReadEntry(reader, file.size());
        if (entry.tag == tag) return entry;
    }
    return std::nullopt;
}

Bytes EncodeEntry(std::string_view tag, bool isList, std::uint32_t typeCode, std::span<const std::uint8_t> data) {
    RecordWriter out;
    out.Reserve(data.size() + tag.size() + 16);
    out.Byte(kTagKey);
    out.String(tag);
    const std::size_t lengthAt = out.size();
    // Holds the place of the length, which is filled in once the rest is written.
    out.Int(0);
    if (isList) out.Byte(kCollectionKey);
    out.Byte(kTypeMarker);
    out.Int(std::int32_t(typeCode));
    out.Append(data);
    out.Byte(kTerminator);
    // Counts only what follows the length field, hence the 4 taken off. Ten bytes of data give 1 +
    // 4 + 10 + 1 = 16, or 17 for a list.
    const std::size_t length = out.size() - lengthAt - 4;
    if (length > std::size_t(INT32_MAX)) throw RecordError("an entry too long to store");
    out.PatchInt(lengthAt, std::int32_t(length));
    return out.Take();
}

Bytes WithEntry(std::span<const std::uint8_t> file, std::string_view tag, std::span<const std::uint8_t> entry) {
    Bytes result;
    result.reserve(file.size() + entry.size());
    bool replaced = false;
    for (const RecordEntry& old : ReadEntries(file)) {
        const auto whole = file.subspan(old.begin, old.end - old.begin);
        // The new entry takes the place of the first one with its tag; further ones with that tag
        // are dropped.
        if (old.tag == tag && !replaced) result.insert(result.end(), entry.begin(), entry.end()), replaced = true;
        else if (old.tag != tag) result.insert(result.end(), whole.begin(), whole.end());
    }
    if (!replaced) result.insert(result.end(), entry.begin(), entry.end());
    return result;
}

} // namespace bw
