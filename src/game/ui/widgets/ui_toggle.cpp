/*
 * Runs the base toggle's handling first, then adds the button sound on `Submit`, whatever state
 * results, and the cursor changes on entering and leaving.
 */
#include "game/services/audio/audio_manager.h"
#include "game/ui/widgets/ui_button.h"

namespace bw {

using CursorType = CursorsManager::CursorType;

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
