/*
 * Checks which tutorial page, if any, StepTutorialOf gives for a step and whether it is forced.
 * Most kinds are told by their type, while a delivery is told by the name in its asset, which
 * Delivery sets up.
 */
#include "engine/scene/resources.h"
#include "game/construction/building/step_tutorial.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/pit/building_ground.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using StepTutorialTest = EngineTest;

/// A delivery step whose asset bears the name.
BuildingTask& Delivery(Object& holder, const std::string& taskName) {
    auto& task = holder.Add<ProductDeliveryTask>();
    task.taskAsset = Resources::Add<ConstructionDeliveryTask>("ConstructionTasks/Delivery/" + taskName);
    // The test reads the name from the asset's field, so it is set here as well as in the resource
    // path.
    task.taskAsset->taskName = taskName;
    return task;
}

TEST_F(StepTutorialTest, EachKindOfStepOpensItsOwnPageAndTimberIsToldApartByItsName) {
    // Both lambdas yield an optional, so that a step without a page can be compared with
    // std::nullopt.
    const auto step = [](BuildingTask& task) { return StepTutorialOf(task); };
    const auto page = [](int number, bool forced) { return std::optional(StepTutorial{number, forced}); };
    // Built asleep, so that no step wakes up wanting a site.
    const auto holder = []() -> Object& { return Object::Create("Step").Hidden(); };

    // The word counts with a capital or a small first letter, at the start of the name or further
    // on.
    EXPECT_EQ(step(Delivery(holder(), "Sawmill timber")), page(31, true));
    EXPECT_EQ(step(Delivery(holder(), "From the sawmill")), page(31, true));
    EXPECT_EQ(step(Delivery(holder(), "SAWMILL")), std::nullopt) << "the name is matched as it is written";
    EXPECT_EQ(step(Delivery(holder(), "Bricks")), std::nullopt);
    EXPECT_EQ(step(holder().Add<ConcreteGround>()), page(28, true));
    EXPECT_EQ(step(holder().Add<BuildingWoodenWalls>()), page(32, false));
    EXPECT_EQ(step(holder().Add<BuildingWithTemplates>()), page(16, false));
    EXPECT_EQ(step(holder().Add<RoofBuilding>()), page(33, true));
    // A pit is a kind of step too, but has no page.
    EXPECT_EQ(step(holder().Add<BuildingGround>()), std::nullopt);
}

} // namespace
} // namespace bw
