/*
 * Saves a company as one sequence: check it, stamp it with a new date and number, encode it,
 * commit the files, list it, then bring its backups up to date. Everything up to the listing can
 * fail the save, and SaveStamp then restores the profile's id, number and date. Backup errors are
 * only logged, because the live files are already written by then. The encoded bytes are used
 * twice, for the commit and for the backup, so both hold the same state.
 */
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/session/events/named_events.h"
#include "game/session/storage/format/profile_id.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_player_prefs.h"
#include "game/session/storage/save_commit.h"

namespace bw {
namespace {

// What a save changes in the company, so that a failed one can leave it as it was.
struct SaveStamp {
    std::string profileID;
    int lastSaveID;
    std::string saveDate;

    explicit SaveStamp(const Profile& profile)
        : profileID(profile.profileID), lastSaveID(profile.lastSaveID), saveDate(profile.profileData.saveDate) {}

    void PutBack(Profile& profile) const {
        profile.profileID = profileID;
        profile.lastSaveID = lastSaveID;
        profile.profileData.saveDate = saveDate;
    }
};

// Backups count too: deleting a company only strikes it from the list, so an unlisted id may still
// own a folder of old saves that a new company would otherwise inherit.
bool HasFiles(const std::string& id) {
    for (int file = 0; file < ProfileFiles::kCount; ++file)
        if (Files::Exists(ProfileFiles::LiveName(id, ProfileFiles::Index(file)))) return true;
    return Files::Exists(SaveCommit::MarkerName(id)) || !Files::List("Previous/" + id).empty();
}

// An empty id passes, because it marks a new company that PrepareToSave will name.
bool IsSavable(const Profile* profile) {
    if (!profile || profile->damaged) return false;
    if (profile->profileID.empty() || IsUsableProfileID(profile->profileID)) return true;
    Log::Error("No company is saved under the id \"{}\"", profile->profileID);
    return false;
}

// Nothing has been written at this point, so a failure here leaves the stored save untouched.
std::optional<ProfileFiles::Contents> EncodeForSave(const Profile& profile) {
    try {
        return ProfileFiles::Encode(profile);
    } catch (const std::runtime_error& error) {
        Log::Error("The company {} could not be encoded: {}", profile.profileID, error.what());
        return std::nullopt;
    }
}

// Every slot is filled, as Encode produces all six files; an empty slot would mean a file to leave
// out of the backup.
std::array<std::optional<Bytes>, 6> AsBackup(ProfileFiles::Contents contents) {
    std::array<std::optional<Bytes>, 6> files;
    for (int file = 0; file < ProfileFiles::kCount; ++file)
        files[std::size_t(file)] = std::move(contents[std::size_t(file)]);
    return files;
}

} // namespace

void Profiles::AssignUnusedID(Profile& profile) const {
    // The ids are random, and a collision would overwrite another company.
    do profile.GenerateProfileID();
    while (profiles.Contains(profile.profileID) || HasFiles(profile.profileID));
}

bool Profiles::List(const std::shared_ptr<Profile>& profile) {
    std::shared_ptr<Profile>* present = profiles.Find(profile->profileID);
    // A damaged company is listed until a backup of it is saved over its files.
    if (present && (*present)->damaged) *present = profile;
    // For a company already listed, a failed store is only logged, and the save still counts.
    if (present) {
        if (!StoreIDs()) Log::Error("The list of companies is not stored yet");
        return true;
    }
    profiles[profile->profileID] = profile;
    if (StoreIDs()) return true;
    profiles.Remove(profile->profileID);
    // Stores the list again without the company, in case the failed attempt left its id there.
    StoreIDs();
    return false;
}

bool Profiles::PrepareToSave(Profile& profile) const {
    try {
        if (profile.profileID.empty()) AssignUnusedID(profile);
        else SaveCommit::Complete(profile.profileID);
    } catch (const FileError& error) {
        Log::Error("The company {} was not saved: {}", profile.profileID, error.what());
        return false;
    }
    // Date and number change before encoding, so the files carry them: after save 41 the header
    // holds 42, and the backup's names start with "42_".
    profile.profileData.saveDate = LocalDateText(Clock::Local());
    profile.lastSaveID += 1;
    return true;
}

bool Profiles::SaveProfile(const std::shared_ptr<Profile>& profile) {
    if (!IsSavable(profile.get())) return false;
    const SaveStamp before(*profile);
    std::optional<ProfileFiles::Contents> files;
    if (PrepareToSave(*profile)) files = EncodeForSave(*profile);
    // The order matters: nothing is written unless encoding succeeded, and the company is listed
    // only once its files are committed.
    if (!files || SaveCommit::Write(profile->profileID, *files) == SaveCommit::Outcome::Failed || !List(profile)) {
        before.PutBack(*profile);
        return false;
    }
    // The save stands from here: the backups only lag behind when they fail.
    try {
        WriteBackup(*profile, AsBackup(std::move(*files)));
        // Runs after the new backup is written. At save 120 it keeps 105 to 120 and also 100 and
        // 50, while 104 is deleted.
        DeletePreviousSaves(*profile);
    } catch (const FileError& error) {
        Log::Error("The backups of {} are not up to date: {}", profile->profileID, error.what());
    }
    Named::GameSaved.Run();
    return true;
}

} // namespace bw
