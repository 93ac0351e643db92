/*
 * Keeps at most one panel open, remembers the ones to go back to, and holds the driven vehicle
 * paused meanwhile. Opening takes effect at once. Closing clears `m_Open` at once but leaves
 * switching the panel off to a routine that waits for its animator. The same panel may be
 * reopened, or another opened, during that wait, so the routine checks for both before it acts.
 */
#include "game/ui/frame/screen_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/focus.h"
#include "game/hud/cursors_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/ui_panel.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

/// Empty in the menu, which has no company in play, and before the first vehicle has been chosen.
Ref<Vehicle> DrivenVehicle() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->currentVehicle : nullptr;
}

void MoveToFront(Object& object) { object.SetSiblingIndex(object.parent() ? object.parent()->childCount() : 0); }

} // namespace

Ref<ScreenManager> ScreenManager::GetInstance() { return FindCached<ScreenManager>(); }

void ScreenManager::OnEnable() {
    if (initiallyOpen) OpenPanel(*initiallyOpen);
}

void ScreenManager::OpenPanel(UIPanel& panel) {
    // Opening the panel that is already open does nothing, not even a rebuild.
    if (m_Open == &panel) return;
    panel.object().SetActive(true);
    MoveToFront(panel.object());
    m_Open = panel;
    if (const Ref<Animator> animator = panel.Get<Animator>()) animator->SetBool(k_OpenTransitionName, true);
    if (panel.selectedElement) SetSelected(panel.selectedElement);
    if (panel.buildOnEnable) panel.Build();
    // Moved after the panel, so that the tutorial stays in front of it.
    if (tutorialPanel) MoveToFront(*tutorialPanel);
    if (const Ref<Vehicle> vehicle = DrivenVehicle()) vehicle->PauseVehicle(false);
}

void ScreenManager::OpenPanelWithId(std::string_view id) {
    if (const Ref<UIPanel> panel = GetPanelById(id)) OpenPanel(*panel);
}

void ScreenManager::CloseAndOpenPanel(UIPanel& panel) {
    // Passing true records the closing panel, so that `Back` can return to it; the overload
    // without an argument would empty the history.
    ClosePanel(true);
    OpenPanel(panel);
}

void ScreenManager::CloseAndOpenPanelWithId(std::string_view id) {
    ClosePanel(true);
    OpenPanelWithId(id);
}

void ScreenManager::ClosePanel(bool addToHistory) {
    if (!m_Open) return;
    UIPanel& panel = *m_Open;
    if (const Ref<Animator> animator = panel.Get<Animator>()) animator->SetBool(k_OpenTransitionName, false);
    // Remembered so that `OpenPanel` can give the focus back to the same control when this panel
    // opens again.
    if (const Ref<Selectable> focused = Focus::Current()) panel.selectedElement = focused->object();
    else panel.selectedElement = nullptr;
    if (addToHistory && panel.isInHistory) panelHistory.push_back(panel);
    // Cleared first: a panel without an animator is put away at once, and must then see that none is open.
    m_Open = nullptr;
    StartRoutine(DisablePanelDeleyed(panel));
}

void ScreenManager::ClosePanel() {
    // Closing this way leaves no panel to go back to, and the vehicle resumes without waiting for
    // the closing animation.
    panelHistory.clear();
    ClosePanel(false);
    if (const Ref<Vehicle> vehicle = DrivenVehicle()) vehicle->ResumeVehicle();
    CursorsManager::Apply(CursorsManager::CursorType::NORMAL);
}

void ScreenManager::Back() {
    if (!m_Open || m_Open->cantBack) return;
    // Not recorded, or `Back` would only alternate between two panels. From the first panel the
    // history is empty, and going back just closes it.
    ClosePanel(false);
    if (panelHistory.empty()) return;
    const Ref<UIPanel> previous = panelHistory.back();
    panelHistory.pop_back();
    if (previous) OpenPanel(*previous);
}

void ScreenManager::ResetPanels() {
    // Counted beforehand, since each `Back` shortens the history. With A, B and C recorded and D
    // open, three steps end with A open. The fixed count also ends the loop when a panel with
    // `cantBack` refuses.
    const std::size_t steps = panelHistory.size();
    for (std::size_t i = 0; i < steps; ++i)
        if (!panelHistory.empty() && panelHistory.back()) Back();
}

// The first entry with the id wins; an unknown id gives null.
Ref<UIPanel> ScreenManager::GetPanelById(std::string_view id) const {
    for (const PanelData& entry : panels)
        if (entry.panelId == id) return entry.panel;
    return nullptr;
}

Ref<UIPanel> ScreenManager::HasPreviousPanel() const {
    // Answers the oldest entry, whereas `Back` opens the newest.
    return panelHistory.empty() ? nullptr : panelHistory.front();
}

void ScreenManager::SetSelected(Ref<Object> element) {
    // Touch and mouse play leave nothing selected, so that no ring shows on what was last tapped.
    const Ref<Selectable> control = element && Focus::IsNavigating() ? element->Get<Selectable>() : nullptr;
    Focus::Set(control);
}

Ref<Object> ScreenManager::FindFirstEnabledSelectable(const Object& root) {
    for (const Ref<Selectable> control : root.GetAllInChildren<Selectable>(Inactive::Include))
        if (control->activeAndEnabled() && control->IsInteractable()) return control->object();
    return nullptr;
}

Routine ScreenManager::DisablePanelDeleyed(Ref<UIPanel> panel) {
    if (!panel) co_return;
    const Ref<Animator> animator = panel->Get<Animator>();
    bool wantToClose = true;
    if (animator) {
        bool closedStateReached = false;
        while (!closedStateReached && wantToClose) {
            closedStateReached = animator->GetCurrentState().IsName(k_ClosedStateName);
            // `OpenPanel` sets this flag again when the panel is reopened, which ends the wait.
            wantToClose = !animator->GetBool(k_OpenTransitionName);
            co_await EndOfFrame();
            if (!panel || !animator) co_return;
        }
    }
    // Reopened meanwhile: it stays as it is.
    if (!wantToClose) co_return;
    panel->object().SetActive(false);
    // Another panel that has opened meanwhile holds the vehicle still, and resumes it when it closes.
    if (m_Open) co_return;
    if (const Ref<Vehicle> vehicle = DrivenVehicle()) vehicle->ResumeVehicle();
}

} // namespace bw
