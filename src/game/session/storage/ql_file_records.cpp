/*
 * Reads and writes one entry of a record file, splitting the name through `QLFile`. A save
 * rewrites the whole file around the entry.
 */
#include "game/session/storage/ql_file_records.h"

namespace bw::detail {

void SaveEntryAt(std::string_view name, const Bytes& entry) {
    const std::string_view file = QLFile::FileOf(name);
    // The first entry makes up the new file by itself.
    if (!Files::Exists(file)) return Files::Replace(file, entry);
    Files::Replace(file, WithEntry(Files::Read(file), QLFile::TagOf(name), entry));
}

std::optional<RecordEntry> LoadEntryAt(std::string_view name, Bytes& file) {
    if (!QLFile::FileExists(name)) return std::nullopt;
    file = Files::Read(QLFile::FileOf(name));
    return RequireEntry(file, QLFile::TagOf(name));
}

} // namespace bw::detail
