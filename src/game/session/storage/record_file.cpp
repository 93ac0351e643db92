/*
 * Splits a name once into file and tag, then loads or saves that entry; a save reads the whole
 * file and replaces it.
 */
#include "game/session/storage/record_file.h"

namespace bw::RecordFile {
namespace {

constexpr std::string_view kTagQuery = "?tag=";

} // namespace

Name Name::Parse(std::string_view name) {
    const auto query = name.find(kTagQuery);
    // The whole name is then the file, and the tag stays empty.
    if (query == name.npos) return {std::string(name), {}};
    return {std::string(name.substr(0, query)), std::string(name.substr(query + kTagQuery.size()))};
}

void SaveEntry(const Name& name, const Bytes& entry) {
    if (!Files::Exists(name.file)) return Files::Replace(name.file, entry);
    Files::Replace(name.file, WithEntry(Files::Read(name.file), name.tag, entry));
}

std::optional<RecordEntry> LoadEntry(const Name& name, Bytes& file) {
    if (!Files::Exists(name.file)) return std::nullopt;
    // The bytes go to the caller's `file`, which must outlive the entry that points into them.
    file = Files::Read(name.file);
    return RequireEntry(file, name.tag);
}

} // namespace bw::RecordFile
