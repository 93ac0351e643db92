/*
 * Forwards the developers' buttons to the session, the tracked site, the tutorial and the
 * company's mixers. Each action looks its target up at the moment of the press and does nothing to
 * one that is absent, so the buttons can be pressed in a scene without a session.
 */
#include "game/developer/debug_mode_activator.h"

#include "engine/scene/find.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/concrete/concrete_mixer.h"
#include "game/session/game_controller.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {
namespace {

constexpr std::string_view kOwnVehicleTag = "OurVehicle";

} // namespace

void DebugModeActivator::OnCreate() {
    // Matches the default of `active`, so that the first DebugMode call shows the buttons.
    if (buttons) buttons->SetActive(false);
}

void DebugModeActivator::DebugMode() {
    active = !active;
    if (buttons) buttons->SetActive(active);
}

void DebugModeActivator::SkipTask() {
    const Ref<GameController> controller = GameController::Instance();
    const Ref<OnMapArea> site = controller ? controller->currentSelectedConsruction : nullptr;
    if (site && site->building) site->building->SkipTask(true);
}

void DebugModeActivator::AddMoney() {
    if (const Ref<GameController> controller = GameController::Instance()) controller->DebugMode();
}

void DebugModeActivator::RestartTutorial() {
    // The stored page goes back to 0 before the trigger, as NextTutorial reads it for its next
    // page.
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->currentTutorial = 0;
    TutorialManager::TriggerTutorial(0, false, false);
}

void DebugModeActivator::NextTutorial() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance())
        TutorialManager::TriggerTutorial(tutorial->currentTutorial, false, false);
}

void DebugModeActivator::SaveGame() {
    if (const Ref<GameController> controller = GameController::Instance()) controller->SaveGame();
}

void DebugModeActivator::AddCement() {
    // Searched anew at each press, so the list follows vehicles added or removed since; tagged
    // ones without a mixer are passed over.
    cementMixers = FindAllWithTag(kOwnVehicleTag);
    for (const Ref<Object>& vehicle : cementMixers)
        if (const Ref<ConcreteMixer> mixer = vehicle ? vehicle->Get<ConcreteMixer>() : nullptr) mixer->AddCementDebugMode();
}

} // namespace bw
