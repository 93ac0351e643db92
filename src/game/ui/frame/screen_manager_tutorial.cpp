#include "game/ui/frame/screen_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {

void ScreenManager::ClosePanelCheckingTutorial() {
    // While the tutorial waits for something that is done in the open panel, the panel must stay.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance(); tutorial && !tutorial->CanClosePanel())
        return;
    ClosePanel();
}

} // namespace bw
