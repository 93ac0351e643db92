#include "game/session/storage/profiles.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "game/session/events/named_events.h"
#include "game/session/storage/format/profile_id.h"
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/ql_player_prefs.h"
#include "game/session/storage/save_commit.h"

namespace bw {
namespace {

constexpr std::string_view kIDsKey = "profilesIDs";
constexpr char kDelimiter = ' ';

// False when either date does not parse or when both are equal, so in doubt the company already
// listed stays.
bool IsLaterSave(const Profile& candidate, const Profile& present) {
    const auto candidateDate = ParseLocalDateText(candidate.profileData.saveDate);
    const auto presentDate = ParseLocalDateText(present.profileData.saveDate);
    return candidateDate && presentDate && *candidateDate > *presentDate;
}

} // namespace

const std::array<Profiles::Level, 19> Profiles::levels = {{
    {200, "Rookie"},
    {800, "Rookie"},
    {1500, "Rookie"},
    {3000, "Rookie"},
    {6000, "Rookie"},
    {9000, "Fan"},
    {11000, "Fan"},
    {14000, "Fan"},
    {18000, "Fan"},
    {22000, "Fan"},
    {26000, "Gifted employee"},
    {32000, "Gifted employee"},
    {37000, "Gifted employee"},
    {43000, "Gifted employee"},
    {48000, "Gifted employee"},
    {55000, "Pro"},
    {62000, "Pro"},
    {66000, "Pro"},
    {74000, "Pro"},
}};

Profiles& Profiles::Instance() {
    Profiles& registry = PerApp<Profiles>();
    if (!registry.loaded) registry.Init();
    return registry;
}

void Profiles::Init() {
    // Set before the reading starts, so a call to Instance from within it returns the registry
    // instead of starting a second read.
    loaded = true;
    for (const std::string& id : Split(QLPlayerPrefs::GetString(kIDsKey), kDelimiter)) {
        if (id.empty()) continue;
        if (!IsUsableProfileID(id)) {
            Log::Error("The list of companies names \"{}\", which is no company's id", id);
            continue;
        }
        // Add goes by the id in the header, not the one in the list. Two listed ids whose headers
        // name the same company therefore end as one entry, the one with the later save date.
        Add(ReadListed(id));
    }
}

void Profiles::Reinit() {
    profiles.clear();
    Init();
}

void Profiles::Restore() {
    if (!QLPlayerPrefs::GetString(kIDsKey).empty()) Reinit();
}

void Profiles::RestoreProfile(const std::string& id) {
    if (!IsUsableProfileID(id)) return;
    // Unlike Add, this replaces the entry whatever its date, and creates one if the id was not
    // listed.
    profiles[id] = ReadListed(id);
}

std::shared_ptr<Profile> Profiles::LoadProfile(const std::string& id) {
    // Must come before the read, so that the files are in order when they are decoded.
    SaveCommit::Complete(id);
    return ProfileFiles::Decode(ProfileFiles::LiveSource(id));
}

std::shared_ptr<Profile> Profiles::ReadListed(const std::string& id) {
    try {
        auto profile = LoadProfile(id);
        // A missing header file does not throw; Decode just leaves the id empty, and that is how
        // it is noticed here.
        if (!profile->profileID.empty()) return profile;
        Log::Error("The company {} has no header file", id);
    } catch (const RecordError& error) {
        Log::Error("The files of the company {} are damaged: {}", id, error.what());
    } catch (const FileError& error) {
        Log::Error("The files of the company {} cannot be read: {}", id, error.what());
    }
    return DamagedProfile(id);
}

std::shared_ptr<Profile> Profiles::DamagedProfile(const std::string& id) {
    Profile key;
    key.profileID = id;
    auto backups = LoadPreviousSaves(key);
    // Backups come oldest first, so the last is the newest. Only its header and totals are loaded,
    // so its vehicles, products, plots and tools are empty; the damaged mark below keeps them from
    // being saved as the company's real contents.
    auto damaged = backups.empty() ? std::make_shared<Profile>() : backups.back();
    damaged->profileID = id;
    damaged->damaged = true;
    return damaged;
}

void Profiles::Add(const std::shared_ptr<Profile>& profile) {
    std::shared_ptr<Profile>* present = profiles.Find(profile->profileID);
    if (!present) profiles[profile->profileID] = profile;
    else if (IsLaterSave(*profile, **present)) *present = profile;
}

std::vector<std::shared_ptr<Profile>> Profiles::GetProfilesList() const {
    std::vector<std::shared_ptr<Profile>> list;
    for (const auto& [id, profile] : profiles) list.push_back(profile);
    return list;
}

std::vector<std::string> Profiles::GetProfilesID() const {
    std::vector<std::string> ids;
    for (const auto& [id, profile] : profiles) ids.push_back(id);
    return ids;
}

std::string Profiles::GetProfilesIDsMerged() const { return Join(GetProfilesID(), std::string(1, kDelimiter)); }

bool Profiles::StoreIDs() const {
    if (profiles.empty()) QLPlayerPrefs::DeleteKey(kIDsKey);
    else QLPlayerPrefs::SetString(kIDsKey, GetProfilesIDsMerged());
    return QLPlayerPrefs::Flush();
}

void Profiles::AddCoinsToSavedProfile(const std::string& id, int coins) {
    if (const auto* listed = profiles.Find(id); listed && (*listed)->damaged) return;
    try {
        const auto stored = LoadProfile(id);
        if (stored->profileID.empty()) return;
        ProfileData& data = stored->profileData;
        // The sum is taken in 64 bits and then clamped: 2147483000 coins plus 1000 gives
        // 2147483647 instead of overflowing. A negative `coins` takes coins away.
        data.coins = int(std::clamp<std::int64_t>(std::int64_t(data.coins) + coins, INT32_MIN, INT32_MAX));
        // Only the totals file is rewritten; the save number in the header and the save date stay
        // as they were.
        Files::Replace(ProfileFiles::LiveName(id, ProfileFiles::kTotals), EncodeRecord(data));
    } catch (const std::runtime_error& error) {
        Log::Error("No coins were added to the company {}: {}", id, error.what());
    }
}

void Profiles::DeleteProfile(const Profile& profile) {
    try {
        profiles.Remove(profile.profileID);
        // Throwing here sends a failed store through the same event as any other failure.
        if (!StoreIDs()) throw FileError("the list of companies could not be stored");
    } catch (const std::exception& error) {
        Named::ProfileDeletingFailed.Run(error);
    }
}

} // namespace bw
