/*
 * Splits a record name into its file and its tag, and reads and replaces whole files of raw bytes.
 */
#include "game/session/storage/ql_file.h"

namespace bw {
namespace {

constexpr std::string_view kTagMark = "?tag=";
constexpr std::string_view kCloudPackSuffix = "cloud.ql";

} // namespace

Bytes QLFile::LoadRawData(std::string_view profileId) {
    return Files::Read(std::string(profileId) + std::string(kCloudPackSuffix));
}

void QLFile::SaveRawData(std::span<const std::uint8_t> data, std::string_view name) { Files::Replace(name, data); }

// Without a "?", `find` gives `npos` and the whole name stays. The result is a view into `name`,
// so the caller's string must outlive it.
std::string_view QLFile::FileOf(std::string_view name) { return name.substr(0, name.find('?')); }

std::string_view QLFile::TagOf(std::string_view name) {
    const std::size_t mark = name.find(kTagMark);
    return mark == name.npos ? std::string_view() : name.substr(mark + kTagMark.size());
}

} // namespace bw
