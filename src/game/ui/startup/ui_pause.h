#pragma once

#include "engine/scene/template.h"
#include "game/ui/frame/click_action.h"
#include "game/ui/frame/ui_panel.h"

namespace bw {

class Button;
class ScrollView;
class Text;

/// A row of the pause panel's list.
class UINotificationItem : public Component {
public:
    Ref<Text> label;
};

/// The pause panel: the recent notifications, and the ways out of the game.
class UIPause : public UIPanel {
public:
    Template notificationItemPrefab;
    Ref<Button> quitButton, settingsButton, resumeButton;
    Ref<Object> notificationsContainer;
    Ref<Object> emptyNotificationsList;
    Ref<ScrollView> scrollView;
    Ref<Text> coinsValue;

    void Build() override;
    void CoinUpdate();

    static void Resume();
    /// Leaves without saving.
    static void GoToMenu();
    /// Stays in the game, and says so, when the save fails.
    void SaveGameAndExit();

    // The screen binds these two buttons to actions of its own.
    void Quit() {}
    void ShowSettings() {}

    /// Waits so many game seconds, then loads the scene in place of all.
    static Routine waitAndLoadLevel(float time, std::string levelName);

private:
    void OnEnable() override;
};

/// Says in the shared dialog that the company could not be saved.
void TellSaveFailed();

/// Saves on a click, and tells the player how it went.
class SaveGameButton : public ClickAction {
public:
    void OnClick() override;
};

} // namespace bw
