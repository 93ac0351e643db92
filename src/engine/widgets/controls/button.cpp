/*
 * Raises the shared event before the button's own, and neither while it is not interactable.
 */
#include "engine/widgets/controls/button.h"

namespace bw {

void Button::Click() {
    if (!IsInteractable()) return;
    OnAnyClick.Raise(*this);
    onClick.Raise();
}

} // namespace bw
