/*
 * Switches the older panels and keeps a short first-in, first-out history of them. Opening queues
 * the active panel unless it is static, and `Back` puts the longest-waiting entry in the active
 * one's place. `UIPanel::Close` also feeds the queue, so closing a panel can change the history.
 */
#include "game/ui/legacy/ui_manager.h"

#include "engine/scene/find.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/focus.h"

namespace bw {

Ref<UIManager> UIManager::GetInstance() { return FindCached<UIManager>("UI"); }

void UIManager::OpenPanel(std::string_view name, UIPanel::Params panelParams) {
    const auto found = std::find_if(panels.begin(), panels.end(),
                                    [name](const Ref<UIPanel>& panel) { return panel && panel->scriptName == name; });
    if (found == panels.end()) return;
    UIPanel& panel = **found;
    if (activePanel_ && !activePanel_->isStatic) AddToQueue(*activePanel_);
    panel.Open(std::move(panelParams));
    if (!panel.isStatic) activePanel_ = panel;
}

void UIManager::AddToQueue(UIPanel& panel) {
    panelHistory.push_back(panel);
    // With five entries held, a sixth pushes the oldest out.
    if (Count(panelHistory) > kHistoryLength) panelHistory.pop_front();
}

Ref<UIPanel> UIManager::GetFromQueue() {
    if (panelHistory.empty()) return nullptr;
    const Ref<UIPanel> oldest = panelHistory.front();
    panelHistory.pop_front();
    return oldest;
}

void UIManager::Back() {
    // Tested before closing: `Close` may queue the active panel, which would then be taken
    // straight out and reopened.
    if (panelHistory.empty()) {
        CloseActivePanel();
        return;
    }
    if (activePanel_) activePanel_->Close(); // Which queues it again, if it keeps a history.
    activePanel_ = nullptr;
    if (const Ref<UIPanel> previous = GetFromQueue()) {
        // Opened without parameters, so it still has the `panelParams` of its last opening.
        previous->Open();
        activePanel_ = previous;
    }
}

void UIManager::CloseActivePanel() {
    if (!activePanel_) return;
    activePanel_->Close();
    activePanel_ = nullptr;
}

void UIManager::SetSelected(Ref<Object> element) { Focus::Set(element ? element->Get<Selectable>() : nullptr); }

} // namespace bw
