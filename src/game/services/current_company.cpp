#include "game/services/current_company.h"

#include "game/session/game_controller.h"

namespace bw {

std::string CurrentCompanyId() {
    const GameController* session = GameController::Instance().get();
    return session && session->currentProfile ? session->currentProfile->profileID : std::string();
}

} // namespace bw
