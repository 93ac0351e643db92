/*
 * Deactivates the object on enabling when there is no screen manager or no previous panel.
 */
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/ui_panel.h"
#include "game/ui/widgets/button_extensions.h"

namespace bw {

void UIBackButton::OnEnable() {
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    if (!screens || !screens->HasPreviousPanel()) object().SetActive(false);
}

} // namespace bw
