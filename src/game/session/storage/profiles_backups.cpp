#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/session/storage/format/record_error.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/save_commit.h"

#include <map>

namespace bw {
namespace {

constexpr int kConsistentBackupSavesLimit = 15; ///< Saves before the current one of which every backup is kept.
constexpr int kOlderSavesRemovalInterval = 50;  ///< Of older backups, those of every so many saves are kept.

std::string BackupFolder(std::string_view id) { return std::string("Previous/").append(id); }

std::string BackupName(std::string_view id, int saveNumber, ProfileFiles::Index file) {
    return fmt::format("{}/{}_{}", BackupFolder(id), saveNumber, ProfileFiles::kNames[file]);
}

/// The files of the folder by their save number: the part of the name before its first "_".
std::map<int, std::vector<std::string>> BackupsBySave(std::string_view id) {
    std::map<int, std::vector<std::string>> saves;
    if (id.empty()) return saves;
    for (const std::string& name : Files::List(BackupFolder(id))) {
        const auto underscore = name.find('_');
        if (underscore == std::string::npos) continue;
        if (const auto number = ParseInt(std::string_view(name).substr(0, underscore))) saves[*number].push_back(name);
    }
    return saves;
}

bool IsKept(int saveNumber, int lastSave) {
    return lastSave - saveNumber <= kConsistentBackupSavesLimit || saveNumber % kOlderSavesRemovalInterval == 0;
}

} // namespace

void Profiles::CopySavesToBackupFolder(const Profile& profile) {
    SaveCommit::Complete(profile.profileID);
    std::array<std::optional<Bytes>, 6> files;
    for (int file = 0; file < ProfileFiles::kCount; ++file) {
        const std::string live = ProfileFiles::LiveName(profile.profileID, ProfileFiles::Index(file));
        if (Files::Exists(live)) files[std::size_t(file)] = Files::Read(live);
    }
    WriteBackup(profile, files);
}

void Profiles::WriteBackup(const Profile& profile, const std::array<std::optional<Bytes>, 6>& files) {
    const std::string& id = profile.profileID;
    const int saveNumber = profile.lastSaveID;
    Files::MakeFolder(BackupFolder(id));
    // The header goes last, and until then an older one is out of the way: a backup without it is not listed.
    Files::Delete(BackupName(id, saveNumber, ProfileFiles::kHeader));
    for (int file = ProfileFiles::kHeader + 1; file < ProfileFiles::kCount; ++file)
        if (const auto& content = files[std::size_t(file)])
            Files::Replace(BackupName(id, saveNumber, ProfileFiles::Index(file)), *content);
    if (const auto& header = files[ProfileFiles::kHeader])
        Files::Replace(BackupName(id, saveNumber, ProfileFiles::kHeader), *header);
}

void Profiles::DeletePreviousSaves(const Profile& profile) {
    for (const auto& [saveNumber, names] : BackupsBySave(profile.profileID)) {
        if (IsKept(saveNumber, profile.lastSaveID)) continue;
        for (const std::string& name : names) Files::Delete(BackupFolder(profile.profileID) + "/" + name);
    }
}

std::vector<std::shared_ptr<Profile>> Profiles::LoadPreviousSaves(const Profile& profile) {
    std::vector<std::shared_ptr<Profile>> backups;
    for (const auto& [saveNumber, names] : BackupsBySave(profile.profileID)) {
        try {
            auto backup = LoadBackupProfile(profile.profileID, saveNumber, false);
            // Without a header the backup was never finished, or has lost what makes it this company.
            if (backup->profileID.empty()) continue;
            backups.push_back(std::move(backup));
        } catch (const std::runtime_error& error) {
            Log::Warning("Backup {} of {} cannot be read: {}", saveNumber, profile.profileID, error.what());
        }
    }
    return backups;
}

std::shared_ptr<Profile> Profiles::LoadBackupProfile(const std::string& id, int saveNumber, bool hardLoad) {
    const auto source = [&](ProfileFiles::Index file) -> std::optional<Bytes> {
        const std::string name = BackupName(id, saveNumber, file);
        if (!Files::Exists(name)) return std::nullopt;
        return Files::Read(name);
    };
    return ProfileFiles::Decode(source, !hardLoad);
}

} // namespace bw
