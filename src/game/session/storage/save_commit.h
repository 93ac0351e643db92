#pragma once

#include "game/session/storage/profile_files.h"

/// Replaces a company's six files as one: all of the old save survives, or all of the new one.
///
/// The new files are written whole beside the old ones and put on the disk; then a marker file is written, and from
/// that moment the save counts. The new files then take the old ones' names and the marker goes. Whatever stops this
/// midway, `Complete` finishes it or undoes it before the files are next used.
namespace bw::SaveCommit {

enum class Outcome {
    Failed,    ///< Nothing changed: the old files are as they were.
    Committed, ///< The new files are in place.
    Pending,   ///< The save counts, but some new files still wait under their temporary names.
};

/// Throws nothing: a failure of the storage is logged.
Outcome Write(std::string_view id, const ProfileFiles::Contents& contents);
/// Finishes a save that was committed, or discards one that was not. Throws a `FileError` when that fails.
void Complete(std::string_view id);

std::string MarkerName(std::string_view id);
std::string TemporaryName(std::string_view id, ProfileFiles::Index file);

} // namespace bw::SaveCommit
