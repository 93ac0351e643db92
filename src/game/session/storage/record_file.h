#pragma once

#include "engine/platform/files.h"
#include "game/session/storage/format/record_codec.h"

#include <optional>

/// Records in files of the data folder, by a name that may select one entry of a file with "?tag=" and the tag.
/// Without a tag, the entry is the one under the empty tag.
namespace bw::RecordFile {

struct Name {
    std::string file;
    std::string tag;

    static Name Parse(std::string_view name);
};

/// The file with the entry of `name` written: the entry replaced, or added after the others.
void SaveEntry(const Name& name, const Bytes& entry);
/// None when the file is not there. A file without the entry fails with a `RecordError`.
std::optional<RecordEntry> LoadEntry(const Name& name, Bytes& file);

template <class T>
void Save(const T& record, std::string_view name) {
    const Name parsed = Name::Parse(name);
    SaveEntry(parsed, EncodeRecord(record, parsed.tag));
}

template <class T>
void SaveList(const std::vector<T>& records, std::string_view name) {
    const Name parsed = Name::Parse(name);
    SaveEntry(parsed, EncodeList<T>(records, parsed.tag));
}

/// None when the file is not there.
template <class T>
std::optional<T> Load(std::string_view name) {
    Bytes file;
    const auto entry = LoadEntry(Name::Parse(name), file);
    if (!entry) return std::nullopt;
    return DecodeRecord<T>(*entry);
}

/// Empty when the file is not there.
template <class T>
std::vector<T> LoadList(std::string_view name) {
    Bytes file;
    const auto entry = LoadEntry(Name::Parse(name), file);
    if (!entry) return {};
    return DecodeList<T>(*entry);
}

} // namespace bw::RecordFile
