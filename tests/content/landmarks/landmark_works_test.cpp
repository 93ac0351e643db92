#include "content/landmarks/landmark_sites.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// The templates of the landmarks and contracts that the shipped catalogue builds, each made on a sleeping root.
class LandmarkWorksTest : public EngineTest {
protected:
    LandmarkWorksTest() {
        DefineLayers();
        LoadCatalogue();
        landmarks::RegisterLandmarkContent();
    }

    static Object& Made(const BuildingProject& project) {
        const Template made = Resources::LoadTemplate(std::string(BuildingProject::kTemplateFolder) + project.templateName);
        if (!made) throw std::runtime_error("no template for " + project.name);
        Object& root = Object::Create(project.name);
        root.SetActive(false);
        made.Instantiate({}, &root);
        return root;
    }

    static Ref<MonoTask> SlotOf(Object& root, std::string_view step) {
        for (const Ref<MonoTask> slot : root.GetAllInChildren<MonoTask>(Inactive::Include))
            if (slot->taskAsset && slot->taskAsset->name == step) return slot;
        return nullptr;
    }
};

TEST_F(LandmarkWorksTest, EveryStepThatPutsSomethingUpHasItsSlotAndEveryContractsSuppliesWaitAtTheYard) {
    struct Case {
        std::string_view project;
        std::vector<std::string_view> steps;
    };
    const Case cases[] = {
        {"BusStation", {"Dig", "BusStationKit", "Cleanup"}},
        {"Pipeline", {"DigTrench", "PipeDelivery", "LayPipes", "Cleanup"}},
        {"Church", {"Dig", "BrickDelivery", "BrickWalls", "RoofDelivery", "Roof", "Cleanup"}},
        {"ContractWalls", {"BrickDelivery", "BrickWalls", "Cleanup"}},
        {"ContractRoof", {"BrickWalls", "RoofDelivery", "Roof", "Cleanup"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.project);
        const Ref<BuildingProject> project = Folders::Find<BuildingProject>(
            test.project, Folders::kSpecialProjects, Folders::kQuestProjects);
        ASSERT_TRUE(project);
        Object& root = Made(*project);
        EXPECT_TRUE(root.GetInChildren<BuildingGround>(Inactive::Include)) << "a pit covers the opening";
        for (const std::string_view step : test.steps) EXPECT_TRUE(SlotOf(root, step)) << step;
        const bool contract = dynamic_cast<const QuestProject*>(project.get()) != nullptr;
        for (const Ref<ProductDeliveryTask> zone : root.GetAllInChildren<ProductDeliveryTask>(Inactive::Include))
            EXPECT_EQ(zone->spawnInStore, contract) << "bought pieces do not count on a contract's site";
        for (const Ref<SnappableTarget> kit : root.GetAllInChildren<SnappableTarget>(Inactive::Include))
            EXPECT_FALSE(kit->targets.empty());
    }
}

TEST_F(LandmarkWorksTest, TheBusStationsHeavyPiecesLieOnTheSiteAndTheRestComeFromTheYard) {
    Object& root = Made(*Folders::Find<BuildingProject>("BusStation", Folders::kSpecialProjects));
    const Ref<BuildingWithTemplates> kit = root.GetInChildren<BuildingWithTemplates>(Inactive::Include);
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->spawnpoint, GameController::Spawnpoints::COMMON_STORE);
    EXPECT_TRUE(kit->HaveParts);
    const Ref<RelocateSnappableElements> layout = kit->Get<RelocateSnappableElements>();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->spawnLocations.size(), 2u) << "the shelter's frame and roof";
    EXPECT_EQ(kit->targets.size(), 6u);
}

TEST_F(LandmarkWorksTest, TheRoofContractsWallsStandAlreadyOnAFlatPit) {
    const Ref<QuestProject> roof = Folders::Find<QuestProject>("ContractRoof", Folders::kQuestProjects);
    ASSERT_TRUE(roof);
    Object& root = Made(*roof);
    EXPECT_FALSE(SlotOf(root, "Dig")) << "the slab that stands fills the hole: there is none";
    const Ref<MonoTask> walls = SlotOf(root, "BrickWalls");
    ASSERT_TRUE(walls);
    EXPECT_TRUE(walls->object().GetInChildren<BuildingBrickWalls>(Inactive::Include));
    EXPECT_TRUE(root.GetInChildren<RoofBuilding>(Inactive::Include));
}

} // namespace
} // namespace bw
