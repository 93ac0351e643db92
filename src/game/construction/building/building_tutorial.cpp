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

// Pages of the tutorial that explain a kind of step the first time it starts.
constexpr int kSawmillDeliveryPage = 31;
constexpr int kPouringPage = 28;
constexpr int kWoodenWallsPage = 32;
constexpr int kKitPage = 16;
constexpr int kRoofPage = 33;

struct StepPage {
    int page;
    bool forced;
};

std::optional<StepPage> PageFor(const BuildingTask& task) {
    if (const auto* delivery = dynamic_cast<const ProductDeliveryTask*>(&task)) {
        // Timber comes from the sawmill, which a new player has not yet found on the map.
        const bool fromSawmill = delivery->taskAsset && delivery->taskAsset->taskName.find("awmill") != std::string::npos;
        return fromSawmill ? std::optional<StepPage>({kSawmillDeliveryPage, true}) : std::nullopt;
    }
    if (dynamic_cast<const ConcreteGround*>(&task)) return StepPage{kPouringPage, true};
    if (dynamic_cast<const BuildingWoodenWalls*>(&task)) return StepPage{kWoodenWallsPage, false};
    if (dynamic_cast<const BuildingWithTemplates*>(&task)) return StepPage{kKitPage, false};
    if (dynamic_cast<const RoofBuilding*>(&task)) return StepPage{kRoofPage, true};
    return std::nullopt;
}

} // namespace

void Building::CheckTutorial() {
    const Ref<BuildingTask> task = CurrentWork();
    if (!task) return;
    if (const std::optional<StepPage> step = PageFor(*task))
        TutorialManager::TriggerTutorial(step->page, false, step->forced);
}

} // namespace bw
