#pragma once

#include "engine/platform/files.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// Record files by name in the persistent data folder. A name may end in "?tag=" and a tag, which picks one entry of a
/// file that holds several. Writes replace the file whole, so a failure leaves the old one; failures reach the caller.
class QLFile {
public:
    // The record operations go through the record serializer: `ql_file_records.h` defines them.

    template <class T>
    static void SaveRecord(const T& record, std::string_view name);
    /// `Element` is a record, or a shared one.
    template <class Element>
    static void SaveRecordList(const std::vector<Element>& records, std::string_view name);
    /// None when the file is missing. A file that lacks the tag, or cannot be read, throws.
    template <class T>
    static std::shared_ptr<T> LoadRecord(std::string_view name);
    /// Empty when the file is missing.
    template <class Element>
    static std::vector<Element> LoadRecordList(std::string_view name);

    /// The cloud pack of a company: the file `profileId` + "cloud.ql".
    static Bytes LoadRawData(std::string_view profileId);
    /// The file then holds exactly these bytes.
    static void SaveRawData(std::span<const std::uint8_t> data, std::string_view name);

    /// What stands before the "?".
    static std::string_view FileOf(std::string_view name);
    /// What follows "?tag=", or empty.
    static std::string_view TagOf(std::string_view name);
    /// Whether the file of a name, tag or none, is there.
    static bool FileExists(std::string_view name) { return Files::Exists(FileOf(name)); }
};

} // namespace bw
