#include "game/ui/startup/ui_pause.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/text.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/ui/frame/modal_window.h"
#include "game/ui/frame/rows.h"
#include "game/ui/frame/screen_manager.h"

namespace bw {
namespace {

/// Long enough for the save to be seen before the menu comes. Game seconds.
constexpr float kExitDelay = 1;

bool SaveSession() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->SaveGame();
}

} // namespace

void TellSaveFailed() {
    if (const Ref<ModalWindow> window = ModalWindow::Instance()) window->ShowNotice("SAVE_FAILED", "SAVE_FAILED_DESCRIPTION");
}

void UIPause::OnEnable() {
    QLAnalytics::Firebase_LogSelectContent("UI_Element", "pause");
    QLAnalytics::Firebase_LogViewList("pause");
    for (const Ref<Button> button : {quitButton, settingsButton, resumeButton})
        if (button) button->onClick.Clear();
    if (resumeButton) resumeButton->onClick.Add(&UIPause::Resume);
    CoinUpdate();
}

void UIPause::CoinUpdate() {
    const Profile* profile = Profile::Current();
    if (coinsValue && profile) coinsValue->SetText(std::to_string(profile->profileData.coins));
}

void UIPause::Build() {
    if (notificationsContainer)
        for (const Ref<UINotificationItem> row : notificationsContainer->GetAllInChildren<UINotificationItem>())
            RemoveRow(row->object());
    const std::vector<QLNotifications2::Record> queued = QLNotifications2::Instance().GetNotifications();
    const bool empty = queued.empty();
    if (emptyNotificationsList) emptyNotificationsList->SetActive(empty);
    if (scrollView) scrollView->SetEnabled(!empty);
    if (empty || !notificationsContainer) return;
    for (const QLNotifications2::Record& notification : queued) {
        UINotificationItem& row = AddRow<UINotificationItem>(notificationItemPrefab, *notificationsContainer);
        if (notification && row.label) row.label->SetText(notification->GetText());
    }
}

void UIPause::Resume() {
    if (const Ref<ScreenManager> screens = ScreenManager::GetInstance()) screens->ClosePanel();
}

void UIPause::GoToMenu() {
    if (const Ref<GameController> session = GameController::Instance()) session->Clear();
    Scenes::Load(SceneNames::kMenu);
}

void UIPause::SaveGameAndExit() {
    // A company that could not be saved is not left: the player would lose what was played since the last save.
    if (!SaveSession()) {
        TellSaveFailed();
        return;
    }
    GameController::Instance()->Clear();
    // The session is gone, so nothing may be worked until the menu is there: the panel stays, deaf to input, and the
    // wait runs on the scene's panel manager, which closing the panel does not stop.
    object().GetOrAdd<WidgetGroup>().interactable = false;
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    Component& runner = screens ? static_cast<Component&>(*screens) : *this;
    runner.StartRoutine(waitAndLoadLevel(kExitDelay, std::string(SceneNames::kMenu)));
}

Routine UIPause::waitAndLoadLevel(float time, std::string levelName) {
    co_await Seconds(time);
    Scenes::Load(levelName);
}

void SaveGameButton::OnClick() {
    if (!SaveSession()) {
        TellSaveFailed();
        return;
    }
    QLNotifications2::Instance().SendNotification(NotificationTypes::GAMESAVED);
}

} // namespace bw
