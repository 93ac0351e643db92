/*
 * Finds the configuration in use, prepares the data folders and can put a ready-made test company
 * into the session. `Current` prefers the session's configuration to the app-wide one, so its
 * answer can change once a session exists.
 */
#include "game/session/environment_configuration.h"

#include "engine/core/per_app.h"
#include "engine/platform/files.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr std::string_view kProfilesFolder = "profiles";
constexpr std::string_view kTestUserName = "Test profile name";
constexpr int kTestCoins = 500'000;

} // namespace

const EnvironmentConfiguration& EnvironmentConfiguration::Current() {
    if (const Ref<GameController> session = GameController::Instance()) return session->environmentConfiguration;
    return PerApp<EnvironmentConfiguration>();
}

std::string EnvironmentConfiguration::GetDocumentsDirectoryPath() { return Files::Folder(); }

void EnvironmentConfiguration::CheckEnvironment() {
    // An empty path stops the start-up here, before a folder is made.
    if (GetDocumentsDirectoryPath().empty()) throw FileError("Documents directory not forund");
    // With its parents, so the data folder itself is made too.
    Files::MakeFolder(kProfilesFolder);
}

// Outside a development build the flag has no effect, even when it is set.
bool EnvironmentConfiguration::IsTestProfile() const { return testProfile && BRACKWOLD_DEVELOPMENT; }

// Replaces the session's current profile with a new one. Only the name and the 500,000 coins are
// set, and the rest keeps the defaults of `Profile`. Without a session nothing happens.
void EnvironmentConfiguration::CheckTestProfile() const {
    const Ref<GameController> session = GameController::Instance();
    if (!IsTestProfile() || !session) return;
    auto profile = std::make_shared<Profile>();
    profile->userName = kTestUserName;
    profile->profileData.coins = kTestCoins;
    session->currentProfile = std::move(profile);
}

} // namespace bw
