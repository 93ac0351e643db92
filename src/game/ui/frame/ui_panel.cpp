/*
 * Shows and hides a panel through its first child, leaving its own object active. Parameters are
 * stored before the virtual `Open()` runs, so an override can read them.
 */
#include "game/ui/frame/ui_panel.h"

#include "game/ui/legacy/ui_manager.h"

namespace bw {

void UIPanel::Open() {
    if (object().childCount() > 0) object().ChildAt(0).SetActive(true);
}

void UIPanel::Open(Params params) {
    panelParams = std::move(params);
    Open();
}

void UIPanel::Close() {
    if (object().childCount() > 0) object().ChildAt(0).SetActive(false);
    if (!isInHistory) return;
    if (const Ref<UIManager> legacy = UIManager::GetInstance()) legacy->AddToQueue(*this);
}

} // namespace bw
