/*
 * Chooses the tutorial page that suits the building's current step and triggers it.
 * `StepTutorialOf` decides from the task's class alone, except for deliveries, where the name of
 * the task's asset decides. `CheckTutorial` feeds it the current work and passes the page on with
 * its forced flag; a step without a page triggers nothing.
 */
#include "game/construction/building/step_tutorial.h"

#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {

namespace {

// The tutorial's pages that a starting step brings up.
constexpr int kSawmillDeliveryPage = 31;
constexpr int kPouringPage = 28;
constexpr int kWoodenWallsPage = 32;
constexpr int kKitPage = 16;
constexpr int kRoofPage = 33;

} // namespace

std::optional<StepTutorial> StepTutorialOf(const BuildingTask& task) {
    // Both outcomes return here, so a delivery never reaches the checks below. The search text
    // leaves out the first letter and so finds "Sawmill" as well as "sawmill". A delivery without
    // an asset has no page.
    if (const auto* delivery = dynamic_cast<const ProductDeliveryTask*>(&task)) {
        // Timber comes from the sawmill, which a new player has not yet found on the map.
        const bool fromSawmill =
            delivery->taskAsset && delivery->taskAsset->taskName.find("awmill") != std::string::npos;
        return fromSawmill ? std::optional(StepTutorial{kSawmillDeliveryPage, true}) : std::nullopt;
    }
    // These casts also accept derived classes, so the first match wins and the order matters if
    // one of the classes derives from another.
    if (dynamic_cast<const ConcreteGround*>(&task)) return StepTutorial{kPouringPage, true};
    if (dynamic_cast<const BuildingWoodenWalls*>(&task)) return StepTutorial{kWoodenWallsPage, false};
    if (dynamic_cast<const BuildingWithTemplates*>(&task)) return StepTutorial{kKitPage, false};
    if (dynamic_cast<const RoofBuilding*>(&task)) return StepTutorial{kRoofPage, true};
    return std::nullopt;
}

void Building::CheckTutorial() {
    const Ref<BuildingTask> task = CurrentWork();
    // The task is dereferenced below, so a building without current work has to leave here.
    if (!task) return;
    if (const std::optional<StepTutorial> step = StepTutorialOf(*task))
        TutorialManager::TriggerTutorial(step->page, false, step->forced);
}

} // namespace bw
