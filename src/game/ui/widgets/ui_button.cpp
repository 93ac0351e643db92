#include "game/ui/widgets/ui_button.h"

#include "game/services/audio/audio_manager.h"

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

void UIToggle::Submit() {
    Toggle::Submit();
    AudioManager::PlayButtonSound();
}

void UIToggle::OnPointerEnter(const PointerEvent& event) {
    Toggle::OnPointerEnter(event);
    CursorsManager::Apply(m_cursorType);
}

void UIToggle::OnPointerExit(const PointerEvent& event) {
    Toggle::OnPointerExit(event);
    CursorsManager::Apply(CursorType::NORMAL);
}

} // namespace bw
