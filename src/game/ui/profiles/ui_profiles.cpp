/*
 * Shows the companies as rows and rebuilds them all whenever the list may have changed. Enabling
 * the panel leads either to the language choice, on a first run, or to RefreshList, which the rows
 * also call after a deletion or a restore. The cloud steps meet in the session's cloudProfile: a
 * row sets it, the new-company button clears it, and SaveTocloud reads it.
 */
#include "game/ui/profiles/ui_profiles.h"

#include "engine/platform/preferences.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/social/facebook_manager.h"
#include "game/session/game_controller.h"
#include "game/session/storage/profiles.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/profiles/cloud_popup.h"
#include "game/ui/profiles/ui_language_selection.h"
#include "game/ui/profiles/ui_new_profile.h"
#include "game/ui/profiles/ui_profile.h"
#include "game/ui/profiles/ui_restore_profile.h"

namespace bw {

std::string GroupedDigits(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted space never shifts the positions still to come: 1234567
    // is split at 4 and then at 1, giving "1 234 567". For 500 the start is 0 and nothing is
    // inserted, which also rules out a leading space.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), " ");
    return value < 0 ? "-" + digits : digits;
}

void UIProfiles::OnEnable() {
    // The key is stored before the language panel opens, so the next enabling goes on to the list.
    // Without a language panel the key stays unset and the list is shown directly.
    if (!Preferences::HasKey(UILanguageSelection::kSelectedKey) && languagePanel) {
        Preferences::SetInt(UILanguageSelection::kSelectedKey, 1);
        languagePanel->Open();
        languagePanel->previousPanel = *this;
        object().SetActive(false); // The language panel brings the list back when it closes.
        return;
    }
    RefreshList();
    if (restoreLocalSavesPanel) restoreLocalSavesPanel->HidePanel();
    if (facebookRewardLabel) {
        const Ref<GameController> session = GameController::Instance();
        const int reward = session ? session->environmentConfiguration.facebookLoginRewerd : 0;
        facebookRewardLabel->SetText("+ " + GroupedDigits(reward));
    }
    if (facebookButton) facebookButton->SetActive(false);
}

void UIProfiles::RefreshList() {
    if (!profilesList) return;
    ClearRows(*profilesList);
    profiles = Profiles::Instance().GetProfilesList();
    // At exactly kMaxProfiles the row is already gone: with two companies it is added, ahead of
    // theirs, and with three it is not.
    if (Count(profiles) < kMaxProfiles) AddNewProfileRow();
    for (const std::shared_ptr<Profile>& profile : profiles) AddProfileRow(profile);
}

void UIProfiles::AddNewProfileRow() {
    NewProfileButton& row = AddRow<NewProfileButton>(newProfilePrefab, *profilesList);
    row.profilesPanel = *this;
    // The handler captures its own reference to the target, so it does not read this panel's
    // fields when it runs.
    const Ref<UINewProfile> target = newProfilePanel;
    if (const Ref<Button> button = row.Get<Button>())
        button->onClick.Add(this, [target] {
            const Ref<ScreenManager> screens = ScreenManager::GetInstance();
            // Checked before anything closes, so a missing target leaves the menu as it is.
            if (!screens || !target) return;
            screens->ClosePanel(true);
            screens->OpenPanel(*target);
        });
}

void UIProfiles::AddProfileRow(const std::shared_ptr<Profile>& profile) {
    UIProfile& row = AddRow<UIProfile>(profilePrefab, *profilesList);
    row.object().name = "Profile " + profile->userName;
    // The profile has to be in place before Build, which does nothing without one.
    row.profile = profile;
    row.profilesPanel = *this;
    row.restoreProfile = restoreLocalSavesPanel;
    row.Build();
}

void UIProfiles::DeleteAll() {
    for (const std::shared_ptr<Profile>& profile : Profiles::Instance().GetProfilesList())
        Profiles::Instance().DeleteProfile(*profile);
    // One refresh after the last deletion is enough, as the rows are not touched in between.
    RefreshList();
}

void UIProfiles::RestoreProfile() {
    if (restoringPanel) restoringPanel->SetActive(true);
    Profiles::Instance().Restore();
    RefreshList();
    if (restoringPanel) restoringPanel->SetActive(false);
    if (restoredPanel) restoredPanel->SetActive(true);
}

} // namespace bw

namespace bw {

void UIProfiles::ShowCloudPanel() {
    if (cloudPanel) cloudPanel->Open();
}

void UIProfiles::SaveTocloud() {
    const Ref<GameController> session = GameController::Instance();
    // After the new-company button cloudProfile is null, so nothing is sent and no event is
    // logged.
    if (!session || !session->cloudProfile) return;
    Profiles::SaveProfileToCloud(*session->cloudProfile);
    FacebookManager::LogEvent("profile", 1, {{"name", "cloud_backup"}});
}

void UIProfiles::LoadFromCloud() {
    Profiles::LoadProfileCloud();
    // Logged as soon as the call returns, so it counts the request and not a company brought back.
    FacebookManager::LogEvent("profile", 1, {{"name", "cloud_restore"}});
}

void NewProfileButton::ShowCloudPopup() {
    // Clears a company chosen earlier from its row, which SaveTocloud would otherwise still send.
    if (const Ref<GameController> session = GameController::Instance()) session->cloudProfile = nullptr;
    if (profilesPanel) profilesPanel->ShowCloudPanel();
}

} // namespace bw
