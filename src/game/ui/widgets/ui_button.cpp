/*
 * Lets the base button handle the pointer first, then sets the cursor; whether the button is
 * interactable is read only on entering.
 */
#include "game/ui/widgets/ui_button.h"

namespace bw {

using CursorType = CursorsManager::CursorType;

void UIButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    CursorsManager::Apply(interactable() ? m_cursorType : CursorType::NORMAL);
}

void UIButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    CursorsManager::Apply(CursorType::NORMAL);
}

} // namespace bw
