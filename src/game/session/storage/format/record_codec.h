#pragma once

#include "game/session/storage/format/record_entries.h"
#include "game/session/storage/format/record_error.h"
#include "game/session/storage/format/record_reader.h"
#include "game/session/storage/format/record_writer.h"
#include "game/session/storage/format/type_code.h"

#include <fmt/core.h>

#include <memory>

namespace bw {

/// How one record type is laid out in its entries. Each specialisation gives the type's stored name, the least
/// number of bytes that one record takes, and its writer and reader:
///
///     static constexpr std::string_view kTypeName = "VehicleData";
///     static constexpr std::size_t kMinBytes = 40;
///     static void Write(RecordWriter& out, const VehicleData& record);
///     static void Read(RecordReader& in, VehicleData& record);
template <class T>
struct RecordLayout;

template <class T>
std::uint32_t TypeCodeOf() {
    static const std::uint32_t code = TypeCode(RecordLayout<T>::kTypeName);
    return code;
}

namespace detail {

template <class T>
const T* Element(const T& element) {
    return &element;
}
template <class T>
const T* Element(const std::shared_ptr<T>& element) {
    return element.get();
}

template <class T>
void ExpectType(const RecordEntry& entry, bool isList) {
    if (entry.isList != isList)
        throw RecordError(fmt::format("entry \"{}\" is {}a list", entry.tag, entry.isList ? "" : "not "));
    if (entry.typeCode != TypeCodeOf<T>())
        throw RecordError(fmt::format("entry \"{}\" holds no {}", entry.tag, RecordLayout<T>::kTypeName));
}

inline void ExpectEnd(const RecordReader& in, const RecordEntry& entry) {
    if (!in.AtEnd()) throw RecordError(fmt::format("entry \"{}\" has {} bytes too many", entry.tag, in.left()));
}

} // namespace detail

/// One record as a whole entry.
template <class T>
Bytes EncodeRecord(const T& record, std::string_view tag = {}) {
    RecordWriter out;
    RecordLayout<T>::Write(out, record);
    return EncodeEntry(tag, false, TypeCodeOf<T>(), out.bytes());
}

/// A list of records, or of shared records of which empty ones are left out, as a whole entry.
template <class T, class Range>
Bytes EncodeList(const Range& records, std::string_view tag = {}) {
    RecordWriter out;
    out.ListPrefix();
    std::size_t count = 0;
    for (const auto& record : records) count += detail::Element(record) != nullptr;
    out.Count(count);
    for (const auto& record : records)
        if (const T* element = detail::Element(record)) RecordLayout<T>::Write(out, *element);
    return EncodeEntry(tag, true, TypeCodeOf<T>(), out.bytes());
}

template <class T>
T DecodeRecord(const RecordEntry& entry) {
    detail::ExpectType<T>(entry, false);
    RecordReader in(entry.data);
    T record{};
    RecordLayout<T>::Read(in, record);
    detail::ExpectEnd(in, entry);
    return record;
}

template <class T>
std::vector<T> DecodeList(const RecordEntry& entry) {
    detail::ExpectType<T>(entry, true);
    RecordReader in(entry.data);
    in.ListPrefix();
    std::vector<T> records(std::size_t(in.Count(RecordLayout<T>::kMinBytes)));
    for (T& record : records) RecordLayout<T>::Read(in, record);
    detail::ExpectEnd(in, entry);
    return records;
}

/// The entry of that tag, which must be there.
inline RecordEntry RequireEntry(std::span<const std::uint8_t> file, std::string_view tag) {
    auto entry = FindEntry(file, tag);
    if (!entry) throw RecordError(fmt::format("no entry \"{}\"", tag));
    return *entry;
}

template <class T>
T ReadRecord(std::span<const std::uint8_t> file, std::string_view tag = {}) {
    return DecodeRecord<T>(RequireEntry(file, tag));
}

template <class T>
std::vector<T> ReadList(std::span<const std::uint8_t> file, std::string_view tag = {}) {
    return DecodeList<T>(RequireEntry(file, tag));
}

} // namespace bw
