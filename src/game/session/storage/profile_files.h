#pragma once

#include "engine/platform/files.h"
#include "game/session/records/profile.h"

#include <array>
#include <functional>
#include <optional>

namespace bw {

/// The six record files of a company, and how a company is made of them and read back from them.
namespace ProfileFiles {

/// Each file's name follows the company's id, or in a backup the save number and "_".
inline constexpr std::array<std::string_view, 6> kNames = {"profile.ql",  "data.ql",  "vehicles.ql",
                                                           "products.ql", "plots.ql", "tools.ql"};
enum Index { kHeader, kTotals, kVehicles, kProducts, kPlots, kTools, kCount };

using Contents = std::array<Bytes, kCount>;
/// The bytes of a file by its index, or none when it is not there.
using Source = std::function<std::optional<Bytes>(Index file)>;

/// Each file holds one entry under the empty tag.
Contents Encode(const Profile& profile);
/// Every entry into one file, tagged by the file's name without ".ql": the pack for the cloud slot.
Bytes EncodePack(const Profile& profile);

/// What is missing reads as empty. Throws a `RecordError` for a file that cannot be read.
std::shared_ptr<Profile> Decode(const Source& source, bool headerAndTotalsOnly = false);
/// A pack must hold all six entries.
std::shared_ptr<Profile> DecodePack(std::span<const std::uint8_t> pack);

/// The files' names in the data folder: the id, then the name.
std::string LiveName(std::string_view id, Index file);
/// The company's pack for the cloud slot.
std::string PackName(std::string_view id);
/// Reads the company's own files.
Source LiveSource(std::string_view id);

} // namespace ProfileFiles

} // namespace bw
