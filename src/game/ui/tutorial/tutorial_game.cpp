/*
 * Looks up the screen manager and the session afresh on each call; where one is missing, no panel
 * counts as open and no vehicle is resumed.
 */
#include "game/ui/tutorial/tutorial_game.h"

#include "game/session/game_controller.h"
#include "game/ui/frame/screen_manager.h"
#include "game/vehicles/vehicle.h"

namespace bw::tutorial_game {

bool PanelIsOpen() {
    const Ref<ScreenManager> screens = ScreenManager::GetInstance();
    return screens && screens->openPanel();
}

void ResumeDrivenVehicle() {
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentVehicle) session->currentVehicle->ResumeVehicle();
}

} // namespace bw::tutorial_game
