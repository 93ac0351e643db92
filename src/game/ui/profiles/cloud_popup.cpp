/*
 * Turns the cloud service's transfer events into an overlay: a start shows a wait message without
 * a close control, and an outcome replaces it with one that has it. Activating the object
 * subscribes to the events and deactivating it ends that, so showing and hiding the popup also
 * decides which events it hears.
 */
#include "game/ui/profiles/cloud_popup.h"

#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/social/cloud_manager.h"
#include "game/services/social/facebook_manager.h"
#include "game/session/game_controller.h"
#include "game/session/storage/profiles.h"

namespace bw {

using Cloud = Quellor::CloudManager;

void CloudPopup::OnEnable() {
    ListenWhileEnabled(Cloud::OnCloudSaveStart, this, &CloudPopup::SaveStarted);
    ListenWhileEnabled(Cloud::OnCloudSaveSuccess, this, &CloudPopup::SaveSucceeded);
    ListenWhileEnabled(Cloud::OnCloudSaveFailed, this, &CloudPopup::SaveFailed);
    ListenWhileEnabled(Cloud::OnCloudLoadStart, this, &CloudPopup::LoadStarted);
    ListenWhileEnabled(Cloud::OnCloudLoadSuccess, this, &CloudPopup::LoadSucceeded);
    ListenWhileEnabled(Cloud::OnCloudLoadFailed, this, &CloudPopup::LoadFailed);
}

void CloudPopup::Open() {
    if (profiles) profiles->SetActive(false);
    ShowPanel();
}

void CloudPopup::ShowPanel() {
    object().SetActive(true);
    const Ref<GameController> session = GameController::Instance();
    // With no session, no company or an empty id the popup still opens, but without the save
    // button.
    const bool chosen = session && session->cloudProfile && !session->cloudProfile->profileID.empty();
    if (saveButton) saveButton->SetActive(chosen);
}

void CloudPopup::Back() {
    // Hidden first, or the next opening would still show the last message. `HidePanel` leaves the
    // overlay in place, so `Resume` finds it again.
    HideOverlay();
    if (profiles) profiles->SetActive(true);
    object().SetActive(false);
}

void CloudPopup::HideOverlay() {
    if (overlay) overlay->SetActive(false);
}

void CloudPopup::ShowOverlay(std::string_view term, bool closable) {
    if (overlay) overlay->SetActive(true);
    if (overlayClose) overlayClose->SetActive(closable);
    if (overlayText) overlayText->SetText(Localization::Translate(term));
}

void CloudPopup::SaveFailed(const std::string& message) {
    ShowOverlay("SAVE_CLOUD_FAILED", true);
    // The player sees only a general text; the service's message goes to the log.
    Log::Error("Cloud save failed: {}", message);
}

void CloudPopup::LoadSucceeded(const Bytes& data) {
    // The import may still refuse the pack, or fail to save it: only a company that is in the list is a success.
    if (!Profiles::Instance().SaveCloudProfile(data)) {
        ShowOverlay("CLOUD_RESTORE_FAILED", true);
        return;
    }
    ShowOverlay("CLOUD_RESTORE_COMPLETED", true);
    FacebookManager::LogEvent("profile", 1, {{"name", "cloud_restore_completed"}});
}

} // namespace bw
