#pragma once

#include "engine/scene/component.h"

#include <string>

namespace bw {

class UIPanel;

/// Opens a scene's panels one at a time, keeps the back history, and holds the driven vehicle still meanwhile.
///
/// A panel's animator, if it has one, has the bool "Open" and rests in a state named "Closed" while that is false.
class ScreenManager : public Component {
public:
    struct PanelData {
        std::string panelId;
        Ref<UIPanel> panel;
    };

    static constexpr std::string_view k_OpenTransitionName = "Open";
    static constexpr std::string_view k_ClosedStateName = "Closed";

    Ref<Object> tutorialPanel;  ///< Kept above every panel that opens.
    Ref<UIPanel> initiallyOpen; ///< Opened when the manager is enabled.
    std::vector<PanelData> panels;

    static Ref<ScreenManager> GetInstance();

    /// Leaves the panel that was open before as it is: callers that switch panels close first.
    void OpenPanel(UIPanel& panel);
    void OpenPanelWithId(std::string_view id);
    void CloseAndOpenPanel(UIPanel& panel);
    void CloseAndOpenPanelWithId(std::string_view id);

    void ClosePanel(bool addToHistory);
    /// Returns to the game: forgets the history, closes the open panel and resumes the vehicle.
    void ClosePanel();
    /// `ClosePanel()`, unless the tutorial insists on the open panel.
    void ClosePanelCheckingTutorial();
    /// Closes the open panel, and opens the one before it if there is one.
    void Back();
    /// Goes back to the oldest panel of the history.
    void ResetPanels();

    /// The panel now open; empty while the player is in the game.
    Ref<UIPanel> openPanel() const { return m_Open; }
    Ref<UIPanel> GetPanelById(std::string_view id) const;
    /// The oldest panel of the history; empty when there is nothing to go back to.
    Ref<UIPanel> HasPreviousPanel() const;

    /// Gives a control the focus if keys or a controller are in use, and otherwise clears the focus.
    static void SetSelected(Ref<Object> element);
    static Ref<Object> FindFirstEnabledSelectable(const Object& root);

private:
    void OnEnable() override;
    Routine DisablePanelDeleyed(Ref<UIPanel> panel);

    Ref<UIPanel> m_Open;
    RefList<UIPanel> panelHistory; ///< The latest is last.
};

} // namespace bw
