#include "game/ui/profiles/ui_restore_profile.h"

#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/text.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/ui/frame/modal_window.h"
#include "game/ui/frame/rows.h"

#include <algorithm>

namespace bw {

bool UIRestoreProfile::CompareSaves(const std::shared_ptr<Profile>& a, const std::shared_ptr<Profile>& b) {
    return a->lastSaveID > b->lastSaveID;
}

void UIRestoreProfile::ShowPanel(std::vector<std::shared_ptr<Profile>> backups, int currentSaveID) {
    saveID = currentSaveID;
    if (noSavesLabel) noSavesLabel->SetActive(backups.empty());
    object().SetActive(true);
    ShowPanelCor(std::move(backups));
    // 1 is the top, where the newest are; at 0, the bottom, every pack would load at once. Set once the rows are
    // there, since this lays them out, and a list that was not laid out reads as scrolled to its bottom.
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 1});
}

void UIRestoreProfile::ShowPanelCor(std::vector<std::shared_ptr<Profile>> backups) {
    std::erase(backups, nullptr);
    std::ranges::sort(backups, &UIRestoreProfile::CompareSaves);
    currentProfiles = std::move(backups);
    if (restorePointsContainer) ClearRows(*restorePointsContainer);
    loaded = 0;
    LoadSaves(0, loadPackSize);
}

void UIRestoreProfile::LoadSaves(int start, int count) {
    if (!restorePointsContainer) return;
    const int end = std::min(start + count, int(currentProfiles.size()));
    for (int index = start; index < end; ++index) {
        RestorePointItem& row = AddRow<RestorePointItem>(restorePointPrefab, *restorePointsContainer);
        row.profile = currentProfiles[std::size_t(index)];
        row.object().name = "Backup " + std::to_string(row.profile->lastSaveID);
        row.currentSaveID = saveID;
        row.Build();
        ++loaded;
    }
}

void UIRestoreProfile::OnFrame() {
    if (scrollRect && loaded < int(currentProfiles.size()) && scrollRect->verticalPosition() < minScrollRectPos)
        LoadSaves(loaded, loadPackSize);
}

void UIRestoreProfile::Close() {
    HidePanel();
    if (profiles) profiles->SetActive(true);
}

void RestorePointItem::Build() {
    if (!profile) return;
    profileId = profile->userName;
    if (saveDate) saveDate->SetText(profile->profileData.saveDate);
    if (coinsValue) coinsValue->SetText(std::to_string(profile->profileData.coins));
    if (saveNumber) saveNumber->SetText(std::to_string(profile->lastSaveID));
}

void RestorePointItem::OnClick() {
    const Ref<ModalWindow> window = ModalWindow::Instance();
    if (!window) return;
    window->Initialize();
    window->SetHeader(Localization::Translate("RESTORE_QUESTION_TEXT"));
    WidgetEvent<> restore;
    restore.Add(this, &RestorePointItem::LoadRestorePoint);
    window->AddButton(confirmButton, Localization::Translate("YES"), restore, "yesButton");
    // The answer that changes nothing wears the dialog's quieter look, when it has one.
    const Template& quiet = window->defaultNoButtonPrefab ? window->defaultNoButtonPrefab : confirmButton;
    window->AddButton(quiet, Localization::Translate("NO"), WidgetEvent<>{}, "noButton");
    window->Show();
}

Routine RestorePointItem::TellFailed() {
    // The answer's button hides the dialog once its action is done, so the notice comes a frame later.
    co_await NextFrame();
    if (const Ref<ModalWindow> window = ModalWindow::Instance())
        window->ShowNotice("RESTORE_FAILED", "RESTORE_FAILED_DESCRIPTION");
}

void RestorePointItem::LoadRestorePoint() {
    const Ref<GameController> session = GameController::Instance();
    if (!profile || !session) return;
    std::shared_ptr<Profile> restored;
    try {
        restored = Profiles::LoadBackupProfile(profile->profileID, profile->lastSaveID, true);
    } catch (const std::runtime_error& error) {
        Log::Warning("Backup {} of {} cannot be read: {}", profile->lastSaveID, profile->profileID, error.what());
        StartRoutine(TellFailed());
        return;
    }
    // The next save follows the newest one, not the restored one, so that no backup is overwritten.
    restored->lastSaveID = currentSaveID;
    session->currentProfile = restored;
    Scenes::Load(SceneNames::kPreGame);
}

} // namespace bw
