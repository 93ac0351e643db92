#pragma once

#include "game/ui/frame/ui_panel.h"

#include <deque>

namespace bw {

/// The older panel manager, on the object "UI". It finds its panels by name, and remembers the last few.
class UIManager : public Component {
public:
    static constexpr int kHistoryLength = 5;

    static Ref<UIManager> GetInstance();

    /// Does nothing when no panel has that `scriptName`. The active panel is queued, but not closed.
    void OpenPanel(std::string_view name, UIPanel::Params panelParams = {});
    /// Opens the oldest panel of the history in place of the active one.
    void Back();
    void CloseActivePanel();
    Ref<UIPanel> activePanel() const { return activePanel_; }

    void AddToQueue(UIPanel& panel);
    /// Takes the oldest entry out; empty when there is none.
    Ref<UIPanel> GetFromQueue();
    static void SetSelected(Ref<Object> element);

private:
    void OnCreate() override { panels = GetAllInChildren<UIPanel>(); }

    RefList<UIPanel> panels;
    std::deque<Ref<UIPanel>> panelHistory;
    Ref<UIPanel> activePanel_;
};

} // namespace bw
