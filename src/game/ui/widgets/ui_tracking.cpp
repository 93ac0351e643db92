/*
 * Raises the chosen panel above its siblings without hiding them; a panel that is not listed
 * changes nothing.
 */
#include "game/ui/widgets/ui_tracking.h"

#include "game/ui/widgets/ui_button.h"

namespace bw {

void UITracking::SetActive(Ref<Object> panel) {
    const int shown = IndexOf(panels, panel);
    if (shown < 0) return;
    panel->SetSiblingIndex(std::numeric_limits<int>::max());
    for (int i = 0; i < Count(buttons); ++i) buttons[i]->SetInteractable(i != shown);
}

} // namespace bw
