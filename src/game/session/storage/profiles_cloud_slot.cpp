#include "game/services/social/cloud_manager.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_file.h"

// Moving a company's pack to and from the cloud slot. The transfer is the cloud manager's; how it ends, its events say.
namespace bw {

void Profiles::SaveProfileToCloud(const Profile& profile) {
    const Ref<Quellor::CloudManager> cloud = Quellor::CloudManager::Instance();
    // A damaged company would upload what cannot be played: the screens hear of the refusal as of any failed upload.
    if (!PrepareSaveCloudProfile(profile)) {
        Quellor::CloudManager::OnCloudSaveFailed.Raise("The company could not be packed");
        return;
    }
    if (!cloud) return;
    try {
        cloud->SaveToCloud(QLFile::LoadRawData(profile.profileID), 0);
    } catch (const FileError& error) {
        Quellor::CloudManager::OnCloudSaveFailed.Raise(error.what());
    }
}

void Profiles::LoadProfileCloud() {
    if (const Ref<Quellor::CloudManager> cloud = Quellor::CloudManager::Instance()) cloud->LoadFromCloud();
}

} // namespace bw
