/*
 * Instantiates the catalogue's site templates under inactive roots and inspects what they hold,
 * without running the construction itself. A project is found by name in its folder, its template
 * is loaded and instantiated, and the tests then search the resulting tree for task slots, kits,
 * holes and clearing areas. Since the roots are inactive, the searches through children and
 * parents pass Inactive::Include. The first three tests look at single projects, while the last
 * two set the sports ground's parts side by side and compare their places in the world.
 */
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
#include "game/ground/pit/building_ground_proxy.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/tasks/finish_construction.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/machines/loose/snappable_object.h"
#include "support/engine_test.h"

#include <algorithm>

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

    // Throws when the template is missing, which fails the test with the project's name instead of
    // handing back an empty root. The instance hangs below the returned object, so callers search
    // its children rather than the root itself.
    static Object& Made(const BuildingProject& project) {
        const Template made = Resources::LoadTemplate(std::string(BuildingProject::kTemplateFolder) + project.templateName);
        if (!made) throw std::runtime_error("no template for " + project.name);
        Object& root = Object::Create(project.name);
        // Switched off before the template goes in, so that nothing in the instance is ever active
        // in the scene.
        root.SetActive(false);
        made.Instantiate({}, &root);
        return root;
    }

    // Finds the first slot whose task asset bears the step's name. Slots without an asset are
    // passed over, and the result is null when no slot matches, so callers can test it directly
    // for presence or absence.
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
    // The steps are a minimum: a slot that is not listed does not fail its case. ContractRoof
    // lists BrickWalls without a BrickDelivery, because its walls already stand.
    const Case cases[] = {
        {"BusStation", {"Dig", "BusStationKit", "Cleanup"}},
        {"Pipeline", {"DigTrench", "PipeDelivery", "LayPipes", "Cleanup"}},
        {"Church", {"Dig", "BrickDelivery", "BrickWalls", "RoofDelivery", "Roof", "Cleanup"}},
        {"ContractWalls", {"BrickDelivery", "BrickWalls", "Cleanup"}},
        {"ContractRoof", {"BrickWalls", "RoofDelivery", "Roof", "Cleanup"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.project);
        // The table mixes landmarks with contracts, so both folders are given to the search.
        const Ref<BuildingProject> project = Folders::Find<BuildingProject>(
            test.project, Folders::kSpecialProjects, Folders::kQuestProjects);
        ASSERT_TRUE(project);
        Object& root = Made(*project);
        EXPECT_TRUE(root.GetInChildren<BuildingGround>(Inactive::Include)) << "a pit covers the opening";
        for (const std::string_view step : test.steps) EXPECT_TRUE(SlotOf(root, step)) << step;
        // The project's dynamic type tells a contract from a landmark. The comparison below works
        // both ways: each delivery zone of a contract must spawn in the store, and no zone of a
        // landmark may.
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
    // Three of the kit's six targets have a place of their own on the site, which leaves three
    // pieces to be fetched from the store.
    EXPECT_EQ(layout->spawnLocations.size(), 3u) << "the shelter's frame and roof, and the sign";
    EXPECT_EQ(kit->targets.size(), 6u);
    // What waits at the yard stands on timbers, which leave the forks room under it.
    const RefList<SnappableObject> pieces =
        kit->templates.Prototype().GetAllInChildren<SnappableObject>(Inactive::Include);
    ASSERT_EQ(pieces.size(), 6u);
    // The order of the pieces in the prototype matters here: the first three are those laid out on
    // the site and have no bearers, and the last three must have exactly two each. Only a piece's
    // own children are counted.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const RefList<Object> below = pieces[i]->object().children();
        const auto bearers =
            std::ranges::count_if(below, [](const Ref<Object>& child) { return child->name == "Bearer"; });
        EXPECT_EQ(bearers, i < 3 ? 0 : 2) << pieces[i]->object().name;
    }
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

TEST_F(LandmarkWorksTest, EachPartOfTheSportsGroundDigsItsOwnHoleAndKeepsItsCleanUpOffTheOthersKits) {
    const Ref<SpecialBuildingProject> ground = Folders::Find<SpecialBuildingProject>("SportsGround", Folders::kLandmarks);
    ASSERT_TRUE(ground);
    ASSERT_EQ(ground->templatesNames.size(), 3u);
    // The parts stand side by side as the landmark places them, each at its template's own place.
    Object& site = Object::Create("Sports ground");
    // Inactive before the parts are added, as in Made, though here all three share one root so
    // that their positions can be compared.
    site.SetActive(false);
    std::vector<Ref<Object>> parts;
    for (int index = 0; index < Count(ground->templatesNames); ++index) {
        const Template part = ground->GetTemplate(index);
        ASSERT_TRUE(part) << ground->templatesNames[std::size_t(index)];
        // Kept in the order of templatesNames, so that one index serves for both the part and its
        // name in the loops below.
        parts.push_back(part.Instantiate(site));
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Object& part = *parts[index];
        SCOPED_TRACE(ground->templatesNames[index]);
        const Ref<Building> building = part.Get<Building>();
        ASSERT_TRUE(building && building->project);
        EXPECT_EQ(building->project->templateName, ground->templatesNames[index]) << "it names its own project";
        EXPECT_TRUE(part.Get<BuildingSaveData>()) << "and has its own record";
        EXPECT_FALSE(part.GetInChildren<ProductDeliveryTask>(Inactive::Include)) << "the parts share one plot asset";
        EXPECT_FALSE(part.GetInChildren<BuildingGround>(Inactive::Include)) << "the shared pit is the landmark's";

        const Ref<BuildingGroundProxyReceiver> hole = part.GetInChildren<BuildingGroundProxyReceiver>(Inactive::Include);
        ASSERT_TRUE(hole);
        const Ref<MonoTask> dig = hole->GetInParents<MonoTask>(Inactive::Include);
        ASSERT_TRUE(dig);
        // Compares the exact type: a slot of a class derived from MonoTask would pass a
        // dynamic_cast but fails here.
        EXPECT_EQ(typeid(*dig), typeid(MonoTask)) << "the dig is no ground's own slot";
        const Ref<MeshRenderer> cube = hole->Get<MeshRenderer>();
        ASSERT_TRUE(cube);
        EXPECT_FALSE(cube->enabled()) << "the hole's cube is not drawn";
        EXPECT_GT(hole->transform().position().y, 0) << "it looks for the pit below it";
        // Half of the z scale is taken as the reach downwards, so the cube's local z must stand
        // upright. With its middle at height 1, a scale of 4 reaches down to -1 and passes, while
        // a scale of 1 ends at 0.5, above the surface, and fails.
        EXPECT_LT(hole->transform().position().y - hole->transform().worldScale().z / 2, 0) << "and cuts its surface";

        for (const Ref<MonoTask> slot : part.GetAllInChildren<MonoTask>(Inactive::Include))
            EXPECT_FALSE(slot->resetGroundOnFinish) << "levelling would close every part's hole";

        // Where the part is cleared of vehicles, no other part's kit is set or waits.
        const Ref<FinishConstruction> cleanup = part.GetInChildren<FinishConstruction>(Inactive::Include);
        ASSERT_TRUE(cleanup);
        const Bounds watched = cleanup->Get<BoxCollider>()->bounds();
        for (std::size_t other = 0; other < parts.size(); ++other) {
            if (other == index) continue;
            const Ref<BuildingWithTemplates> kit = parts[other]->GetInChildren<BuildingWithTemplates>(Inactive::Include);
            ASSERT_TRUE(kit);
            std::vector<Vec3> places;
            // Only the pivots of the targets are collected, so this tells where a piece is centred
            // and not how far it spreads.
            for (const Ref<Object> target : kit->targets) places.push_back(target->transform().position());
            places.push_back(kit->customSpawnPoint->transform().position());
            for (const Vec3 place : places) {
                // Height is left out, since a place above or below the area still counts as within
                // it. With a centre at 10 and an extent of 5, a place at 14.9 is inside and one at
                // 15 is not.
                const bool inside = std::abs(place.x - watched.center.x) < watched.extents.x &&
                                    std::abs(place.z - watched.center.z) < watched.extents.z;
                EXPECT_FALSE(inside) << ground->templatesNames[other] << " at " << place.x << ", " << place.z;
            }
        }
    }
}

TEST_F(LandmarkWorksTest, TheSportsKitsPiecesLieOffThePitchAndEveryPlaceAndEachPieceRestsOnTheOneUnderIt) {
    const Ref<SpecialBuildingProject> ground = Folders::Find<SpecialBuildingProject>("SportsGround", Folders::kLandmarks);
    ASSERT_TRUE(ground);
    Object& site = Object::Create("Sports ground");
    site.SetActive(false);
    std::vector<Ref<Object>> parts;
    parts.reserve(ground->templatesNames.size());
    for (int index = 0; index < Count(ground->templatesNames); ++index)
        parts.push_back(ground->GetTemplate(index).Instantiate(site));
    // Compares footprints only, so the heights given to the pitch below play no part. Boxes that
    // merely touch do not overlap: one that ends at x = 18 and one that begins there are clear of
    // each other.
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().z < b.max().z && b.min().z < a.max().z;
    };
    // What a piece waiting on the ground must keep off: the raised pitch, every place that a kit sets, and every other
    // part's share that is cleared of vehicles.
    const Bounds pitch = Bounds::FromMinMax({-18, 0, -12}, {18, 1, 12});
    // Gathered from all the parts before any piece is checked, because a piece must keep off the
    // places of its own kit as well as those of the others.
    std::vector<Bounds> places;
    for (const Ref<Object>& part : parts)
        for (const Ref<Object> target : part->GetInChildren<BuildingWithTemplates>(Inactive::Include)->targets)
            places.push_back(target->Get<MeshRenderer>()->bounds());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        SCOPED_TRACE(ground->templatesNames[index]);
        const Ref<BuildingWithTemplates> kit = parts[index]->GetInChildren<BuildingWithTemplates>(Inactive::Include);
        const Vec3 place = kit->customSpawnPoint->transform().position();
        for (const Ref<SnappableObject>& piece :
             kit->templates.Prototype().GetAllInChildren<SnappableObject>(Inactive::Include)) {
            const Bounds shape = piece->Get<BoxCollider>()->bounds();
            // The prototype's box is moved by the spawn point's position alone. A rotation of that
            // point would not be reflected, and the pieces' boxes must be laid out around the
            // origin for the sum to give where they lie.
            const Bounds laid{shape.center + place, shape.extents};
            SCOPED_TRACE(piece->object().name);
            EXPECT_FALSE(overlap(laid, pitch)) << "it lies on the pitch";
            for (const Bounds& other : places) EXPECT_FALSE(overlap(laid, other)) << "it lies on a place";
            for (std::size_t other = 0; other < parts.size(); ++other) {
                // The part's own clearing area is exempt: its pieces may wait there.
                if (other == index) continue;
                const Ref<FinishConstruction> cleanup = parts[other]->GetInChildren<FinishConstruction>(Inactive::Include);
                EXPECT_FALSE(overlap(laid, cleanup->Get<BoxCollider>()->bounds()))
                    << "it lies where " << ground->templatesNames[other] << " is cleared";
            }
        }
        // A piece is solid as its whole box: one set later over another comes down onto the other's box.
        const auto& targets = kit->targets;
        // The order of the targets stands for the order of setting, so each pair is visited once
        // with the later target as the upper one. A kit that listed a roof before the posts
        // beneath it would fail, since the posts' feet are below the roof's top.
        for (std::size_t lower = 0; lower < targets.size(); ++lower)
            for (std::size_t upper = lower + 1; upper < targets.size(); ++upper) {
                const Bounds a = targets[upper]->Get<MeshRenderer>()->bounds();
                const Bounds b = targets[lower]->Get<MeshRenderer>()->bounds();
                // Pieces that stand side by side cannot rest on each other, so their heights are
                // not compared.
                if (!overlap(a, b)) continue;
                // Allows the upper piece to sink five centimetres into the lower: over a top at
                // 3.0, its underside may be at 2.95 but no lower. A gap above the lower piece is
                // accepted, because only the sinking is limited.
                EXPECT_GE(a.min().y, b.max().y - 0.05f) << targets[upper]->name << " over " << targets[lower]->name;
            }
    }
}

} // namespace
} // namespace bw
