/*
 * Checks the shipped building projects at two levels. The first fixture instantiates each template
 * on an inactive root and compares its slots, volumes, colliders and experience with the project's
 * own data, without playing anything. The second adds a session, a profile and ground, starts
 * projects on real plots, and moves through their steps by pouring, skipping, or saving and
 * restoring. Both rest on the same pairing: a step of the project is played by the slot that has
 * its task asset and its queue number.
 */
#include "content/buildings/projects.h"
#include "content/landmarks/landmark_sites.h"
#include "content/models/projects/projects.h"
#include "lot_restore.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/building_task.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/concrete/pillars_ground.h"
#include "game/ground/concrete/simple_splited_cement_ground.h"
#include "game/layers.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

#include <fmt/core.h>

#include <map>

namespace bw {
namespace {

/// The shipped lot projects' own templates, each built on a sleeping root.
class GroundWorksTest : public EngineTest {
protected:
    GroundWorksTest() {
        DefineLayers();
        LoadCatalogue();
        buildings::RegisterLotProjects();
    }

    // Each call makes a new root, so two builds of one project share no objects. The root is
    // switched off before the template goes under it, which is why the lookups in these tests pass
    // `Inactive::Include`.
    static Object& Build(const BuildingProject& project) {
        Object& root = Object::Create(project.name);
        root.SetActive(false);
        return project.GetTemplate().Instantiate(root);
    }
};

// Pairs steps with slots one to one. A slot belongs to a step when both its asset and its queue
// number match, the queue being how many times the same asset came earlier in the project.
TEST_F(GroundWorksTest, EveryStepOfEveryProjectHasOneSlotInItsTemplateWithItsWork) {
    const auto projects = Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list;
    // A fixed count also keeps the loop from passing on an empty list.
    ASSERT_EQ(projects.size(), 6u);
    for (const Ref<BuildingProject>& project : projects) {
        SCOPED_TRACE(project->name);
        Object& building = Build(*project);
        const RefList<MonoTask> slots = building.GetAllInChildren<MonoTask>(Inactive::Include);
        std::map<const ConstructionTask*, int> seen;
        int steps = 0;
        for (const Ref<ConstructionPhase>& phase : project->phases)
            for (const Ref<ConstructionTask>& step : phase->tasks) {
                ++steps;
                // The count is read before it is raised: a step asset listed twice looks for queue
                // 0 the first time and queue 1 the second.
                const int queue = seen[step.get()]++;
                int matching = 0;
                for (const Ref<MonoTask>& slot : slots)
                    if (slot->taskAsset == step && slot->queue == queue) {
                        ++matching;
                        // The haul listens to the pit and the dump, and the clean-up to the site: neither has a work.
                        const bool hasWork = bool(slot->GetInChildren<BuildingTask>(Inactive::Include)) ||
                                             bool(slot.As<DirtDeliveryMonoTask>()) || step->taskName == "Cleanup" ||
                                             step->taskName.ends_with("Delivery");
                        EXPECT_TRUE(hasWork) << step->taskName;
                        // Despite its name this is a fraction above 0 and up to 1, and the
                        // concrete test multiplies litres by it directly.
                        EXPECT_GT(slot->minRequiredPercent, 0) << step->taskName;
                        EXPECT_LE(slot->minRequiredPercent, 1) << step->taskName;
                    }
                EXPECT_EQ(matching, 1) << step->taskName << " " << queue;
            }
        // Every step has matched exactly one slot by now, and no two steps share an asset and
        // queue, so equal counts leave no slot over.
        EXPECT_EQ(Count(slots), steps) << "no slot of a step that the project does not list";
        EXPECT_EQ(bool(building.Find(OnMapArea::kTowerCranePlace)), project->templateName == "ApartmentBlock")
            << "only the block is raised by the tower crane";
    }
}

/// Experience that a template's steps bring in all: each slot's for every vehicle that its step requires.
int ExperienceOf(const Object& building) {
    // A slot with 40 experience whose step requires two vehicle types adds 80; a step that
    // requires none adds nothing.
    int total = 0;
    for (const Ref<MonoTask>& slot : building.GetAllInChildren<MonoTask>(Inactive::Include))
        if (slot->taskAsset) total += slot->exp * int(slot->taskAsset->requiredVehicleTypes.size());
    return total;
}

// Steps that require no vehicle may bring no experience, so only the others are checked. The
// second half then fixes the district's threshold from both sides.
TEST_F(GroundWorksTest, EveryWorkStepBringsExperienceAndTheFirstTwoJobsOpenTheSecondDistrict) {
    for (const Ref<BuildingProject>& project : Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list) {
        for (const Ref<MonoTask>& slot : Build(*project).GetAllInChildren<MonoTask>(Inactive::Include)) {
            if (slot->taskAsset && !slot->taskAsset->requiredVehicleTypes.empty()) {
                EXPECT_GT(slot->exp, 0) << project->name << ": " << slot->object().name;
            }
        }
    }
    const Ref<BuildingProject> busStation = Folders::Find<BuildingProject>("BusStation", Folders::kSpecialProjects);
    const Ref<BuildingProject> cabin = Folders::Find<BuildingProject>("TimberCabin", Folders::kProjects);
    const Ref<District> second = Folders::Find<District>("Riverside", Folders::kDistricts);
    ASSERT_TRUE(busStation && cabin && second);
    // The fixture's constructor registers the lot projects but not this content, so it is added
    // before the bus station's template is instantiated.
    landmarks::RegisterLandmarkContent();
    const int first = ExperienceOf(Build(*busStation));
    EXPECT_LT(first, second->minExp) << "the bus station alone opens no district";
    // The threshold must lie above the first job and no higher than both together: if the bus
    // station brought 60 and the cabin 40, any `minExp` from 61 to 100 would pass.
    EXPECT_GE(first + ExperienceOf(Build(*cabin)), second->minExp);
}

// Adds up the concrete of all the pouring slots in a project and compares it with what the project
// brings. A slot is taken as one of three kinds of pour by the component found inside it, and each
// kind works out its volume in its own way.
TEST_F(GroundWorksTest, TheConcreteThatAProjectBringsIsEnoughForItsPoursAndEachPourHasItsFoundationBox) {
    const Ref<Product> concrete = Folders::Find<Product>("Concrete", Folders::kProducts);
    for (const Ref<BuildingProject>& project :
         Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list) {
        SCOPED_TRACE(project->name);
        Object& building = Build(*project);
        float litres = 0;
        int pours = 0;
        for (const Ref<MonoTask>& slot : building.GetAllInChildren<MonoTask>(Inactive::Include)) {
            // Only the share that the step requires is counted, not a full pour: 0.9 of a slab of
            // 1000 litres adds 900.
            const float share = slot->minRequiredPercent;
            if (const Ref<ConcreteGround> slab = slot->GetInChildren<ConcreteGround>(Inactive::Include)) {
                EXPECT_TRUE(slab->allVertsAvailable);
                EXPECT_TRUE(slab->frame && slab->finalMesh) << "formwork, and the slab it leaves";
                litres += share * float(slab->requeredConcreteAmount);
            } else if (const Ref<PillarsGround> pillars = slot->GetInChildren<PillarsGround>(Inactive::Include)) {
                // The volume below is the number of boxes times height times the square of the
                // spacing, then converted to litres. Four boxes, 2 high with a spacing of 0.5,
                // make 4 * 2 * 0.25 = 2 before the conversion.
                EXPECT_FALSE(pillars->hitColliders.empty());
                EXPECT_TRUE(pillars->frames && pillars->finishedObject);
                for (const Ref<BoxCollider>& box : pillars->hitColliders) {
                    EXPECT_TRUE(box->isTrigger()) << "vehicles drive over the pit, not into the pillars' boxes";
                    EXPECT_EQ(box->object().layer(), layers::kBuilding) << "the pour's ray must meet it";
                }
                // Each pillar is a cap as wide as the pillar, a full pillar's height deep.
                litres += share * float(pillars->hitColliders.size()) * pillars->maxHeight *
                          pillars->spaceBetweenVerts * pillars->spaceBetweenVerts *
                          CementParentGround::literToMeterConverter;
            } else if (const Ref<SimpleSplitedCementGround> floors =
                           slot->GetInChildren<SimpleSplitedCementGround>(Inactive::Include)) {
                EXPECT_TRUE(floors->Get<MeshCollider>()) << "the hose's ray needs its own collider";
                litres += share * floors->requiredCementTotal;
            } else continue;
            // Slots without a pour have left through the `continue`, so they neither count here
            // nor need a foundation box.
            ++pours;
            int boxes = 0;
            for (const Ref<BoxCollider>& box : slot->GetAllInChildren<BoxCollider>(Inactive::Include))
                if (box->object().tag == "ConcreteFoundation") {
                    ++boxes;
                    EXPECT_TRUE(box->isTrigger());
                    EXPECT_EQ(box->object().layer(), layers::kIgnoreRaycast) << "off the pour's ray";
                }
            EXPECT_EQ(boxes, 1) << slot->taskAsset->taskName << ": leaving either of two stops a pour";
        }
        // Without a single pour the litres would be 0 and the comparison below would prove
        // nothing.
        EXPECT_GT(pours, 0);
        EXPECT_GE(float(project->GetProductRequiredAmount(concrete)), litres);
    }
}

// Compares the pillars' boxes with the columns of the building's look, which come from a separate
// table. Moving either without the other makes this fail.
TEST_F(GroundWorksTest, EachPillarOfABuildingWithAFrameStandsUnderOneOfItsColumns) {
    for (const std::string_view name : {"Warehouse", "ApartmentBlock"}) {
        SCOPED_TRACE(name);
        const std::vector<Vec2>& columns = models::projects::LookOf(name).columns;
        ASSERT_FALSE(columns.empty());
        const Ref<BuildingProject> project = Folders::Find<BuildingProject>(name, Folders::kProjects);
        Object& building = Build(*project);
        const Ref<PillarsGround> pillars = building.GetInChildren<PillarsGround>(Inactive::Include);
        ASSERT_TRUE(pillars);
        EXPECT_EQ(pillars->hitColliders.size(), columns.size());
        for (const Ref<BoxCollider>& box : pillars->hitColliders) {
            // The columns are given in the building's own space, so the box's world position is
            // brought into it first.
            const Vec3 at = building.transform().InverseTransformPoint(box->transform().position());
            // Only the ground plan counts: the local x and z are compared with the column's two
            // coordinates, within 0.01, and the height is ignored.
            const bool under =
                std::ranges::any_of(columns, [&](Vec2 column) { return Length(column - Vec2{at.x, at.z}) < 0.01f; });
            EXPECT_TRUE(under) << at.x << ", " << at.z;
        }
    }
}

/// The shipped template of a project on a lot of its own, whose steps are skipped up to the one under test.
class GroundStepTest : public GroundWorksTest {
protected:
    static constexpr Vec3 kLot{4600, 56, 2700};

    // The slab's box is 2 high and centred 1 below `kLot`, so its top lies at y = 56, level with
    // the roots of the lots.
    GroundStepTest() {
        GameController& session = Object::Create("Session").Add<GameController>();
        session.currentProfile = std::make_shared<Profile>();
        Object::Create("Ground")
            .At(kLot)
            .OnLayer(layers::kGround)
            .Child("Slab")
            .At({0, -1, 0})
            .Add<BoxCollider>(Vec3{1000, 2, 1000});
    }

    /// Each lot of a test stands apart from the others.
    Building& Start(std::string_view projectName, PlotObject::ParcelType soil = PlotObject::ParcelType::Standard) {
        // GoogleTest makes a new fixture for each test, so the numbering starts again at 0. The
        // index keeps the resource path, the parcel name and the place apart: lot 2 stands at x =
        // 4600 + 200 = 4800.
        const int index = lots_++;
        auto& lot = Resources::Add<PlotObject>(fmt::format("Plots/GroundStepLot{}", index));
        lot.parcelType = soil;
        lot.parcelName = fmt::format("GroundStepLot{}", index);
        Object& root = Object::Create("Lot").At(kLot + Vec3{100.f * float(index), 0, 0});
        // The root stays inactive until the plot has its entry, soil and spawn setting, so that
        // the plot does not come to life with default values.
        root.SetActive(false);
        Plot& plot = root.Add<Plot>();
        plot.plotObj = lot;
        plot.terrainType = soil;
        // The building is to come from the `Init` call below, with the project that the test
        // names.
        plot.spawnBuildingInStart = false;
        root.SetActive(true);
        Tick();
        plot.Init(Folders::Find<BuildingProject>(projectName, Folders::kProjects), -1, false);
        Wait(1);
        EXPECT_TRUE(plot.building);
        return *plot.building;
    }
    // Gives "finished" once no task is left, so callers can compare the end of a project like any
    // other step.
    std::string Current(const Building& building) const {
        return building.currentTask ? building.currentTask->taskAsset->taskName : std::string("finished");
    }
    // Skips steps until the named one is current. The limit of 12 makes a step that never comes
    // fail at the assertion instead of looping forever. `ASSERT_EQ` needs a function that returns
    // void, and on failure it leaves this helper, not the test that called it.
    void SkipTo(Building& building, std::string_view step) {
        for (int skipped = 0; skipped < 12 && Current(building) != step && building.currentTask; ++skipped) {
            building.SkipTask();
            Wait(3);
        }
        ASSERT_EQ(Current(building), step);
    }

    /// Saves the lot, and builds it again from the record on a fresh lot of the same entry.
    Building& SaveAndRestore(Building& building) {
        // The order matters. The record and the new lot are both taken from the old site, so they
        // come before its destruction; the old site goes before the new one is activated at the
        // same position; and the record is loaded only once the new plot has had a tick. Callers
        // must go on with the returned building, as the one passed in belonged to the destroyed
        // lot.
        const Ref<Plot> site = building.area.As<Plot>();
        const PlotData record = site->SaveData();
        Plot& plot = FreshLotLike(*site, site->transform().position());
        site->object().Destroy();
        plot.object().SetActive(true);
        Tick();
        plot.LoadData(record);
        Wait(1);
        EXPECT_TRUE(plot.building);
        return *plot.building;
    }

private:
    int lots_ = 0;
};

TEST_F(GroundStepTest, ConcreteFromAboveFillsTheCabinsSlabUntilTheStepEndsAndTheFinishedSlabStands) {
    Building& building = Start("TimberCabin");
    SkipTo(building, "Slab");
    const Ref<ConcreteGround> slab = building.CurrentWork().As<ConcreteGround>();
    ASSERT_TRUE(slab);
    // Pouring waits until the slab reports itself ready, for at most 2 seconds.
    ASSERT_TRUE(WaitUntil([&] { return slab->isReady; }, 2));
    EXPECT_TRUE(slab->frame->activeSelf()) << "the formwork stands while the slab is poured";
    // Pours spread over the slab, as a driver moves the chute about, each straight down onto it.
    float litres = 0;
    // The loop normally ends when the building leaves the slab step; the limit of 4000 only stops
    // a slab that never fills.
    for (int pour = 0; pour < 4000 && Current(building) == "Slab"; ++pour) {
        // Steps of 37 scatter the pours. As 37 is prime, they reach every vertex before repeating
        // unless the vertex count is a multiple of 37: with 100 vertices the order is 0, 37, 74,
        // 11 and so on.
        const int vertex = (pour * 37) % slab->vertexCount();
        float radius = 1;
        const Vec3 over = slab->WorldVertex(vertex) + Vec3{0, 2, 0};
        const float taken = slab->Revers(over, over, 10, radius, Ref<Collider>(), -1);
        // Only what the slab took is added, so the sum compared with the project's supply leaves
        // out pours that gave nothing.
        if (taken > 0) litres += taken;
        // Game time passes only on every fiftieth pour, which keeps thousands of pours quick while
        // still letting the step notice that it is done.
        if (pour % 50 == 0) Tick();
    }
    Wait(3);
    EXPECT_EQ(Current(building), "SawmillDelivery");
    EXPECT_LE(litres,
              float(building.project->GetProductRequiredAmount(Folders::Find<Product>("Concrete", Folders::kProducts))))
        << "what the project brings is enough";
    EXPECT_TRUE(slab->finalMesh->activeInHierarchy());
    EXPECT_FALSE(slab->frame->activeInHierarchy()) << "struck once the concrete has set";
}

TEST_F(GroundStepTest, PillarsComeOnlyOnMarshyLotsAndTheHousesDirtIsHauledAwayAfterItsDig) {
    struct Case {
        const char* project;
        PlotObject::ParcelType soil;
        const char* afterDig;
    };
    const Case cases[] = {
        {"Warehouse", PlotObject::ParcelType::Marshy, "Pillars"},
        {"Warehouse", PlotObject::ParcelType::Rocky, "PumpedSlab"},
        {"FamilyHouse", PlotObject::ParcelType::Standard, "HaulDirt"},
    };
    // Each case starts on a lot of its own. The two Warehouse cases differ only in soil, so the
    // different step after the dig comes from the soil alone.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.project);
        Building& building = Start(test.project, test.soil);
        // Only the start of the name is compared, so dig steps may have different full names.
        EXPECT_TRUE(Current(building).starts_with("Dig")) << "rolling is for marshy lots";
        building.SkipTask();
        Wait(3);
        EXPECT_EQ(Current(building), test.afterDig);
    }
}

// Saves and restores at each step in turn. The building that is skipped onwards is always the
// restored one, so a later step is reached through all the restores before it, and a loss in any
// of them can show up further on.
TEST_F(GroundStepTest, EveryProjectComesBackFromASaveAtEveryStepToThatStep) {
    for (const Ref<BuildingProject>& project :
         Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list) {
        SCOPED_TRACE(project->name);
        // A pointer, because each restore yields another building and a reference could not be
        // moved to it. Marshy soil is chosen so that steps left out on other soils, such as the
        // Warehouse's pillars, are covered too.
        Building* building = &Start(project->name, PlotObject::ParcelType::Marshy);
        for (int step = 0; step < 12 && building->currentTask; ++step) {
            const std::string before = Current(*building);
            const int queue = building->currentTask->queue; // The house's two storeys of walls are one step.
            building = &SaveAndRestore(*building);
            ASSERT_EQ(Current(*building), before);
            // The name alone cannot tell repeats of a step apart: restoring the second storey's
            // walls as the first would keep the name but change the queue.
            EXPECT_EQ(building->currentTask->queue, queue) << before;
            building->SkipTask();
            Wait(2.5f);
        }
        // Shows that the loop ended because the steps ran out and not because it reached its limit
        // of 12.
        EXPECT_EQ(Current(*building), "finished");
    }
}

TEST_F(GroundStepTest, TheTowerCraneHasItsPlaceOnTheApartmentBlocksLotBesideTheBuildingAndNoneOnTheCabins) {
    const Building& block = Start("ApartmentBlock");
    const Ref<Transform> place = block.area->staticVehiclePosition;
    ASSERT_TRUE(place);
    // In the lot's own space the limits hold wherever the lot stands in the world.
    const Vec3 local = block.area->transform().InverseTransformPoint(place->position());
    // Half of 13 is 6.5, so a place at x = 9, z = 4 passes: 9 is more than 6.5, and the larger of
    // the two is below 12. The side does not matter, as the sizes are compared without their
    // signs.
    EXPECT_GT(std::abs(local.x), 13.f / 2) << "clear of the block";
    EXPECT_LT(std::max(std::abs(local.x), std::abs(local.z)), 12) << "on the site's opening";
    // The cabin gets the next lot, 100 further along x, so the block's place cannot be mistaken
    // for its own.
    EXPECT_FALSE(Start("TimberCabin").area->staticVehiclePosition);
}

} // namespace
} // namespace bw
