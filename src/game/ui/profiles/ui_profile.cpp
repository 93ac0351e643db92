/*
 * Fills one row of the company list and carries out the row's buttons. The list sets the profile
 * and the panel references first and then calls Build, which also looks up the animator that
 * SetState drives for the pointer handlers. Choosing a company or marking it for the cloud writes
 * to the session's GameController, while deleting and restoring go through Profiles and then have
 * the list rebuild its rows.
 */
#include "game/ui/profiles/ui_profile.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/social/social_manager.h"
#include "game/session/game_controller.h"
#include "game/session/storage/profiles.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/profiles/ui_profiles.h"
#include "game/ui/profiles/ui_restore_profile.h"

namespace bw {

// A login can finish while the row is on screen; Build makes only the first check of the cloud
// button.
void UIProfile::OnEnable() { ListenWhileEnabled(SocialManager::OnUserAuthenticated, this, &UIProfile::CheckUserState); }

void UIProfile::Build() {
    if (!profile) return;
    if (avatar) avatar->sprite = SpritesAtlas::GetInstance().GetSprite(kAvatarSheet, profile->userAvatar);
    if (profileName) profileName->SetText(profile->userName);
    if (saveDate) saveDate->SetText(profile->profileData.saveDate);
    if (coins) coins->SetText(GroupedDigits(profile->profileData.coins));
    // A damaged company lists the header of its newest readable backup; it can be neither played nor saved.
    if (saveDetails) saveDetails->SetActive(!profile->damaged);
    if (damagedNotice) damagedNotice->SetActive(profile->damaged);
    if (enterControl) enterControl->SetInteractable(!profile->damaged);
    animator = Get<Animator>();
    SetState(ProfileAnimatorState::NORMAL);
    CheckUserState();
}

void UIProfile::CheckUserState() {
    if (cloudButton) cloudButton->SetActive(SocialManager::IsAuthenticated());
}

void UIProfile::SetState(ProfileAnimatorState state) {
    if (!animator) return;
    // Indexed by the enum's value, so the order must follow ProfileAnimatorState: DELETE_PRESSED
    // is 5 and picks the sixth entry. DELETE_NORMAL has no trigger, so it only clears the others.
    const std::string* triggers[] = {&normalState, &highlightedState,       &pressedState,
                                     nullptr,      &deleteHighlightedState, &deletePressedState};
    // A trigger left pending from an earlier state could otherwise fire after the new one, as when
    // the pointer crosses the row quickly.
    for (const std::string* trigger : triggers)
        if (trigger) animator->ResetTrigger(*trigger);
    if (const std::string* trigger = triggers[int(state)]) animator->SetTrigger(*trigger);
}

void UIProfile::SetProfile() {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !profile || profile->damaged) return;
    session->currentProfile = profile;
}

void UIProfile::DeleteProfile() {
    if (profile) Profiles::Instance().DeleteProfile(*profile);
    if (profilesPanel) profilesPanel->RefreshList();
}

void UIProfile::RestoreProfile() {
    if (profile) Profiles::Instance().RestoreProfile(profile->profileID);
    if (!profilesPanel) return;
    profilesPanel->RefreshList();
    if (profilesPanel->restoredPanel) profilesPanel->restoredPanel->SetActive(true);
}

void UIProfile::PrintBackupProfile() {
    if (!profile || !restoreProfile) return;
    // The headers are kept for later clicks, but an empty result is read again each time.
    // ShowPanel takes its list by value, so its sorting leaves this one alone.
    if (previousSaves.empty()) previousSaves = Profiles::LoadPreviousSaves(*profile);
    restoreProfile->ShowPanel(previousSaves, profile->lastSaveID);
    if (profilesPanel) profilesPanel->object().SetActive(false);
}

void UIProfile::ShowCloudPopup() {
    // Set before the popup opens, because SaveTocloud later sends whatever company the session
    // holds here.
    if (const Ref<GameController> session = GameController::Instance()) session->cloudProfile = profile;
    if (profilesPanel) profilesPanel->ShowCloudPanel();
}

} // namespace bw
