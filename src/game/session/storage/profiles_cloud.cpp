#include "engine/core/log.h"
#include "game/session/storage/format/record_error.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_file.h"

// The pack of the cloud slot: all six records of a company in one file, each under its own tag.
namespace bw {
namespace {

constexpr std::string_view kDownloadedPack = "cloudsave.bytes";

} // namespace

bool Profiles::PrepareSaveCloudProfile(const Profile& profile) {
    if (profile.damaged || profile.profileID.empty()) return false;
    try {
        Files::Replace(ProfileFiles::PackName(profile.profileID), ProfileFiles::EncodePack(profile));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("The company {} could not be packed: {}", profile.profileID, error.what());
        return false;
    }
}

bool Profiles::SaveCloudProfile(const Bytes& pack) {
    std::shared_ptr<Profile> imported;
    try {
        QLFile::SaveRawData(pack, kDownloadedPack);
        // A pack that lacks any of its six entries is refused whole, so that no company is listed without a header.
        imported = ProfileFiles::DecodePack(pack);
    } catch (const std::runtime_error& error) {
        Log::Error("The downloaded company was not imported: {}", error.what());
        return false;
    }
    // Under an id of its own, so that it never replaces a company, not even the one that it was packed from.
    imported->profileID.clear();
    if (!SaveProfile(imported)) return false;
    Reinit();
    return true;
}

} // namespace bw
