/*
 * Checks for an open panel late in each frame and switches the parts' visibility and input
 * together.
 */
#include "game/ui/frame/hidden_under_panels.h"

#include "engine/widgets/canvas.h"
#include "game/ui/frame/screen_manager.h"

namespace bw {

void HiddenUnderPanels::OnLateFrame() {
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    const bool hide = screens && screens->openPanel();
    // The groups are written only when the answer changes, not each frame.
    if (hide == hidden_) return;
    hidden_ = hide;
    for (const Ref<Object> part : parts) {
        if (!part) continue;
        auto& group = part->GetOrAdd<WidgetGroup>();
        group.alpha = hide ? 0 : 1;
        group.interactable = !hide;
    }
}

} // namespace bw
