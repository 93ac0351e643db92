#include "game/session/level/game_tutorial.h"

#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {
namespace {

constexpr int kLastOpeningPage = 7; ///< The pages up to the map come before any action of the player's.

} // namespace

void GameTutorial::OnStart() {
    if (!tutorialOn) return;
    // Unforced, a page shows only when it is the one due, and moves the tutorial on by one; from the highest down,
    // at most one of them does.
    for (int page = kLastOpeningPage; page >= 0; --page) TutorialManager::TriggerTutorial(page, false, false);
    tutorialStage = 0;
}

} // namespace bw
