/*
 * Makes a save of several files hang on one marker file. `Write` puts down the temporaries, then
 * the marker, then renames; `Complete` looks at the marker to choose between repeating the renames
 * and deleting the temporaries. Both end a committed save through the same move, which can be run
 * again after stopping midway.
 */
#include "game/session/storage/save_commit.h"

#include "engine/core/log.h"

namespace bw::SaveCommit {
namespace {

constexpr std::string_view kMarker = "save.commit";
constexpr std::string_view kTemporarySuffix = ".new";

void DeleteIfThere(const std::string& name) {
    if (Files::Exists(name)) Files::Delete(name);
}

void DiscardTemporaries(std::string_view id) {
    for (int file = 0; file < ProfileFiles::kCount; ++file) DeleteIfThere(TemporaryName(id, ProfileFiles::Index(file)));
}

void MoveTemporariesInPlace(std::string_view id) {
    for (int file = 0; file < ProfileFiles::kCount; ++file) {
        const auto index = ProfileFiles::Index(file);
        const std::string temporary = TemporaryName(id, index);
        // A temporary that is missing was already renamed by an earlier run that stopped midway,
        // so it is passed over.
        if (Files::Exists(temporary)) Files::Rename(temporary, ProfileFiles::LiveName(id, index));
    }
    // The renames must be on the disk before the marker goes. Otherwise a crash could bring back
    // temporary names with no marker, and `Complete` would discard them, leaving a mix of old and
    // new files.
    Files::SyncFolder();
    Files::Delete(MarkerName(id));
}

} // namespace

std::string MarkerName(std::string_view id) { return std::string(id).append(kMarker); }

std::string TemporaryName(std::string_view id, ProfileFiles::Index file) {
    return ProfileFiles::LiveName(id, file).append(kTemporarySuffix);
}

Outcome Write(std::string_view id, const ProfileFiles::Contents& contents) {
    try {
        for (int file = 0; file < ProfileFiles::kCount; ++file)
            Files::Write(TemporaryName(id, ProfileFiles::Index(file)), contents[std::size_t(file)],
                         Files::Durability::OnDisk);
        // The temporaries' names must be on the disk before the marker can vouch for them.
        Files::SyncFolder();
        Files::Write(MarkerName(id), {}, Files::Durability::OnDisk);
    } catch (const FileError& error) {
        Log::Error("The company {} was not saved: {}", id, error.what());
        try {
            // The marker goes first: temporaries without it are discarded, never taken for a save.
            DeleteIfThere(MarkerName(id));
            DiscardTemporaries(id);
        } catch (const FileError&) {
            // What is left is sorted out before the files are next used.
        }
        return Outcome::Failed;
    }
    // The marker is written by now, so a failure here no longer undoes the save. The sync puts the
    // marker's name on the disk before the first old file is replaced.
    try {
        Files::SyncFolder();
        MoveTemporariesInPlace(id);
    } catch (const FileError& error) {
        Log::Error("The save of {} is finished at the next start: {}", id, error.what());
        return Outcome::Pending;
    }
    return Outcome::Committed;
}

void Complete(std::string_view id) {
    if (Files::Exists(MarkerName(id))) MoveTemporariesInPlace(id);
    else DiscardTemporaries(id);
}

} // namespace bw::SaveCommit
