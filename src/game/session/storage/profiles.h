#pragma once

#include "engine/platform/files.h"
#include "game/session/records/profile.h"

#include <array>
#include <optional>

namespace bw {

/// Every company on this device: reads them, saves them with numbered backups, and packs them for the cloud slot.
class Profiles {
public:
    struct Level {
        int threshold; ///< Experience.
        std::string_view title;
    };
    static const std::array<Level, 19> levels;

    static Profiles& Instance();

    /// Reads the listed companies. One that cannot be read stays listed, marked as `damaged`.
    void Init();
    void Reinit();
    /// `Reinit`, unless no company is listed.
    void Restore();
    /// Reads that one company again.
    void RestoreProfile(const std::string& id);
    /// A fresh copy from the files. A missing file reads as empty; an unreadable one throws.
    static std::shared_ptr<Profile> LoadProfile(const std::string& id);

    std::vector<std::shared_ptr<Profile>> GetProfilesList() const;
    std::vector<std::string> GetProfilesID() const;
    std::string GetProfilesIDsMerged() const;

    /// All or nothing: on false the earlier save, the profile and the list are as they were.
    bool SaveProfile(const std::shared_ptr<Profile>& profile);
    /// Changes only the stored company, not the one in the list. A damaged one is left alone.
    void AddCoinsToSavedProfile(const std::string& id, int coins);
    /// Strikes the company from the list. Its files stay.
    void DeleteProfile(const Profile& profile);

    // Backups.

    static void CopySavesToBackupFolder(const Profile& profile);
    /// Keeps the current save, the 15 before it and every 50th.
    static void DeletePreviousSaves(const Profile& profile);
    /// The header and totals of each readable backup, oldest first.
    static std::vector<std::shared_ptr<Profile>> LoadPreviousSaves(const Profile& profile);
    /// Only the header and totals unless `hardLoad` is set. A missing file reads as empty; an unreadable one throws.
    static std::shared_ptr<Profile> LoadBackupProfile(const std::string& id, int saveNumber, bool hardLoad);

    // The cloud slot. `Quellor::CloudManager` announces how a transfer ends.

    /// Writes the company's pack. False when that fails, or the company is damaged.
    static bool PrepareSaveCloudProfile(const Profile& profile);
    static void SaveProfileToCloud(const Profile& profile);
    static void LoadProfileCloud();
    /// Imports a pack as a new company. False when it is refused or cannot be saved; no company has changed then.
    bool SaveCloudProfile(const Bytes& pack);

private:
    /// The listed company, or when its files cannot be read, a damaged stand-in.
    static std::shared_ptr<Profile> ReadListed(const std::string& id);
    /// Shows the header of the newest readable backup, or the bare id.
    static std::shared_ptr<Profile> DamagedProfile(const std::string& id);
    void Add(const std::shared_ptr<Profile>& profile);
    void AssignUnusedID(Profile& profile) const;
    /// Gives the company its id, if it has none, and the date and number of the next save. False when its files
    /// cannot be put in order first.
    bool PrepareToSave(Profile& profile) const;
    /// False when the list could not be put on the disk.
    bool StoreIDs() const;
    /// Lists a company after its first save. False, and unlisted again, when the list cannot be stored.
    bool List(const std::shared_ptr<Profile>& profile);
    static void WriteBackup(const Profile& profile, const std::array<std::optional<Bytes>, 6>& files);

    OrderedMap<std::string, std::shared_ptr<Profile>> profiles;
    bool loaded = false;
};

} // namespace bw
