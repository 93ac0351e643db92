/*
 * Runs a delivery inside a whole building, to show how bricks that arrive early affect the order
 * of the steps. The fixture registers a pallet template, and House makes a project of dig, haul
 * and roof along with the matching building template. The test then starts the building, spawns
 * the bricks while the dig is still open, and reports the dig as done.
 */
#include "../building/building_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"

namespace bw {
namespace {

constexpr Vec3 kZoneSize{4, 4, 8};

/// A house dug and roofed by hand, between which two pallets of bricks are brought into a zone.
class BuildingDeliveryTest : public BuildingTest {
protected:
    BuildingDeliveryTest() : bricks(Resources::Add<Product>("Products/Bricks")) {
        session.vehiclesMask = layers::kProduct;
        // Runs whenever a pallet is made and reads the bricks through the fixture. The collider
        // sits on a child, while the body and the product piece are on the root.
        Resources::AddTemplate("Products/Bricks", [this](Object& root) {
            root.OnLayer(layers::kProduct).Add<Rigidbody>(500).useGravity = false;
            root.Child("Side").OnLayer(layers::kProduct).Add<BoxCollider>(Vec3{1, 0.5f, 1});
            auto& piece = root.Add<DragableProduct>();
            piece.product = bricks;
            piece.packingSize = {1, 0.4f};
        });
    }

    // Asset and template are tied by name: the project's templateName matches the prefab path, and
    // each slot is a task name followed by 0. The phase lists dig, haul and roof in the order in
    // which they come up.
    BuildingProject& House() {
        auto& dig = Resources::Add<ConstructionWorkTask>("ConstructionTasks/Building/Dig");
        auto& haul = Resources::Add<ConstructionDeliveryTask>("ConstructionTasks/Delivery/Bricks");
        auto& roof = Resources::Add<ConstructionWorkTask>("ConstructionTasks/Building/Roof");
        dig.taskName = "Dig";
        roof.taskName = "Roof";
        haul.taskName = "Bricks";
        haul.products = {bricks};
        dig.activePlotTypes = haul.activePlotTypes = roof.activePlotTypes = PlotObject::ParcelType::Standard;
        auto& phase = Resources::Add<ConstructionPhase>("Phases/Shell");
        phase.tasks = {dig, haul, roof};
        auto& project = Resources::Add<BuildingProject>("BuildingProjects/House");
        project.templateName = "House";
        project.phases = {phase};
        project.deliveryProducts = {{"bricks", bricks, 2}};
        // The captures refer to the task assets themselves, so those must still exist when the
        // building is made from this template.
        Resources::AddTemplate("ConstructionPrefabs/House", [&dig, &haul, &roof](Object& root) {
            root.Add<Building>();
            root.Add<BuildingSaveData>();
            for (ConstructionWorkTask* work : {&dig, &roof}) {
                Object& slot = root.Child(work->taskName + "0");
                slot.Add<MonoTask>().taskAsset = *work;
                slot.Child("Work").Add<HandWork>();
            }
            Object& delivery = root.Child("Bricks0");
            delivery.Add<MonoTask>().taskAsset = haul;
            Object& zone = delivery.Child("Zone").At({0, 2, 0});
            zone.Add<BoxCollider>(kZoneSize);
            zone.Add<ProductDeliveryTask>();
        });
        return project;
    }

    Product& bricks;
};

TEST_F(BuildingDeliveryTest, APaidDeliveryCompletesTheStepAheadOfItsTurnAndTheQueueMovesPastIt) {
    const Ref<Building> building = StartOn(House()).building;
    ASSERT_TRUE(building);
    const Ref<ProductDeliveryTask> zone = building->GetInChildren<ProductDeliveryTask>();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->requiredAmount, std::vector<int>{2});
    EXPECT_EQ(zone->setOfSpawnPoints.size(), 4) << "the building lays out the zone's places";

    building->SpawnProducts(bricks, 2);
    Tick(3);
    EXPECT_EQ(zone->deliveredAmount, std::vector<int>{2});
    // A full delivery does not move the queue by itself, so the step in progress is still the dig.
    EXPECT_EQ(Current(*building), "Dig#0");

    // Finishing the dig makes the queue look for the next open step, and it passes over the haul.
    Report(*building, 1);
    EXPECT_EQ(Current(*building), "Roof#0") << "the bricks are in already";
    EXPECT_TRUE(zone->finished);
}

} // namespace
} // namespace bw
