#pragma once

#include "game/session/storage/format/record_codec.h"
#include "game/session/storage/ql_file.h"

#include <optional>

// The record operations of `QLFile`, over the record serializer. Include this where records are saved or loaded by
// name; the records' layouts must be visible there too (`format/record_layouts.h`).
namespace bw {

namespace detail {

template <class Element>
struct RecordOf {
    using type = Element;
};
template <class T>
struct RecordOf<std::shared_ptr<T>> {
    using type = T;
};

/// Writes the entry into the file of `name`: in place of the entry of its tag, or after the others.
void SaveEntryAt(std::string_view name, const Bytes& entry);
/// None when the file is missing. `file` keeps the bytes that the entry points into.
std::optional<RecordEntry> LoadEntryAt(std::string_view name, Bytes& file);

} // namespace detail

template <class T>
void QLFile::SaveRecord(const T& record, std::string_view name) {
    detail::SaveEntryAt(name, EncodeRecord(record, TagOf(name)));
}

template <class Element>
void QLFile::SaveRecordList(const std::vector<Element>& records, std::string_view name) {
    detail::SaveEntryAt(name, EncodeList<typename detail::RecordOf<Element>::type>(records, TagOf(name)));
}

template <class T>
std::shared_ptr<T> QLFile::LoadRecord(std::string_view name) {
    Bytes file;
    const auto entry = detail::LoadEntryAt(name, file);
    if (!entry) return nullptr;
    return std::make_shared<T>(DecodeRecord<T>(*entry));
}

template <class Element>
std::vector<Element> QLFile::LoadRecordList(std::string_view name) {
    using T = typename detail::RecordOf<Element>::type;
    Bytes file;
    const auto entry = detail::LoadEntryAt(name, file);
    if (!entry) return {};
    std::vector<T> records = DecodeList<T>(*entry);
    if constexpr (std::is_same_v<Element, T>) {
        return records;
    } else {
        std::vector<Element> shared;
        shared.reserve(records.size());
        for (T& record : records) shared.push_back(std::make_shared<T>(std::move(record)));
        return shared;
    }
}

} // namespace bw
