/*
 * Walks from the game controller to the driven vehicle, or to the tracked site, its building and
 * its step, and turns steps and fractions into display text. Each link is checked, so callers can
 * chain these functions without checks of their own.
 */
#include "game/hud/tracked_site.h"

#include "engine/platform/localization.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"

#include <fmt/core.h>

namespace bw {

Ref<Vehicle> DrivenVehicle() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->currentVehicle : nullptr;
}

Ref<OnMapArea> TrackedSite() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->currentSelectedConsruction : nullptr;
}

Ref<Building> TrackedBuilding() { return TrackedSite() ? TrackedSite()->building : nullptr; }

Ref<ConstructionTask> CurrentStepOf(Ref<Building> building) {
    return building && building->currentTask ? building->currentTask->taskAsset : nullptr;
}

// A missing step gives an empty text, which blanks a label when written to it.
std::string StepName(Ref<ConstructionTask> step) {
    return step ? Localization::TranslateName("CONSTRUCTION_TASK_", step->taskName) : "";
}

std::string StepDescription(Ref<ConstructionTask> step) {
    return step ? Localization::TranslateName("CONSTRUCTION_TASK_", step->taskName, "_DESCRIPTION") : "";
}

// Cut off, not rounded: 0.996 gives "99%", so a step does not look finished early.
std::string PercentLabel(float fraction) { return fmt::format("{}%", TruncateToInt(fraction * 100)); }

} // namespace bw
