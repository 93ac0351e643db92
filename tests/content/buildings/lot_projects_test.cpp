/*
 * Takes shipped building projects from delivery to their last lifting step and checks the stages
 * on the way. Start puts up a session, ground, crane and hook, registers a building template made
 * from the project's own steps, and lets a Plot begin it. DeliverInto then fills a delivery zone,
 * LiftOntoSlot feeds bricks and roof pieces to their slots, and SetEveryElement hangs
 * prefabricated elements into their ghosts. The helpers work on building->currentTask, so a test
 * has to wait for a step change before it calls the next one. SaveAndRestore swaps the lot for a
 * new one in mid-project, which leaves references into the old building stale.
 */
#include "content/buildings/lifted_works.h"
#include "lot_restore.h"
#include "content/goods/product_pieces.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/building_with_templates.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/vehicles/connecting_vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kLot{4600, 56, 2700};
// Waited after a step's last piece is in, before a test asks for the next step.
constexpr float kStepChangeSeconds = 2.5f;

/// A shipped lot project on a lot of its own, with only its lifting steps in the template: the queue passes over the
/// dig, the slab and the clean-up. A crane that never drives carries what the test gives it, and a hook that stays
/// where it is hangs the elements.
class LotProjectTest : public EngineTest {
protected:
    // Leaves `site` and `building` pointing at the started project. It creates its own session and
    // ground, so a second call within one test needs a Restart first.
    void Start(std::string_view projectName) {
        DefineLayers();
        LoadCatalogue();
        goods::RegisterProductPieces();
        Object::Create("Registry").Add<QlEventSystem>().eventsList = &Named::AllEvents();
        GameController& session = Object::Create("Session").Add<GameController>();
        session.currentProfile = std::make_shared<Profile>();
        Object& ground = Object::Create("Ground").At(kLot).OnLayer(layers::kGround);
        // The slab is 2 m thick with its centre 1 m down, so its top lies exactly at the lot's
        // height.
        ground.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{200, 2, 200});
        Object& craneObject = Object::Create("Crane");
        // Switched off before the vehicle component is added, so the crane is there only to be the
        // current vehicle and to hold connections.
        craneObject.SetActive(false);
        crane = craneObject.Add<ConnectingVehicle>();
        session.currentVehicle = crane;
        Object& hookObject = Object::Create("Hook").At(kLot + Vec3{0, 20, 0});
        hookObject.Add<Rigidbody>(50).SetKinematic(true);
        hook = hookObject.Add<JointConnector>();

        project = Folders::Find<BuildingProject>(projectName, Folders::kProjects);
        // Held by value in the builder below, which runs again whenever the template is
        // instantiated, after this function has returned.
        const Ref<BuildingProject> built = project;
        Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + project->templateName,
                               [built](Object& root) {
                                   root.Add<Building>();
                                   root.Add<BuildingSaveData>();
                                   // Counts how often the same task asset has come up so far: a
                                   // task listed twice gets 0 the first time and 1 the second. The
                                   // map is local to the builder, so a restored building numbers
                                   // its steps from 0 again, the same way as the first one.
                                   std::map<const ConstructionTask*, int> seen;
                                   for (const Ref<ConstructionPhase>& phase : built->phases)
                                       for (const Ref<ConstructionTask>& step : phase->tasks)
                                           buildings::AddLiftedWork(root, *built, *step, seen[step.get()]++);
                               });
        // The entry goes into the resources rather than onto the stack, because the fresh lot of a
        // restore refers to it again.
        auto& lot = Resources::Add<PlotObject>("Plots/TestLot");
        lot.parcelType = PlotObject::ParcelType::Standard;
        lot.parcelName = "TestLot";
        Object& root = Object::Create("Lot").At(kLot);
        // Asleep while the fields are filled in, so that the plot wakes with its entry, its soil
        // and the spawn flag already set.
        root.SetActive(false);
        Plot& plot = root.Add<Plot>();
        plot.plotObj = lot;
        plot.terrainType = PlotObject::ParcelType::Standard;
        // The plot must not choose a building on waking; the Init call below hands it the project
        // under test.
        plot.spawnBuildingInStart = false;
        root.SetActive(true);
        Tick();
        plot.Init(project, -1, false);
        Tick();
        site = plot;
        building = plot.building;
    }

    /// Saves the lot, and builds it again from the record on a fresh lot of the same entry. Loose pieces stay.
    void SaveAndRestore() {
        // The order matters: the record and the new lot are both taken from the old site, so they
        // must exist before it is destroyed. The new lot wakes only afterwards, so two active lots
        // never share the place.
        const PlotData record = site->SaveData();
        Plot& plot = FreshLotLike(*site, kLot);
        site->object().Destroy();
        plot.object().SetActive(true);
        Tick();
        plot.LoadData(record);
        Wait(1);
        // Both members now mean the new lot. A task or element that a test fetched earlier belongs
        // to the old one and has to be looked up again.
        site = plot;
        building = plot.building;
    }

    // Needs a living building. Tests that expect the project to end check `!building ||
    // building->finished` instead, since the building may be gone by then.
    std::string Current() const {
        return building->currentTask ? building->currentTask->taskAsset->taskName : std::string("finished");
    }

    /// Bought pieces, set down in the current delivery's zone.
    void DeliverInto(std::string_view product, int amount) {
        // Works only while a delivery is the current step; in any other step the assertion below
        // stops the helper. A failed ASSERT leaves just this function, and the calling test runs
        // on.
        const Ref<ProductDeliveryTask> zone = building->currentTask->GetInChildren<ProductDeliveryTask>();
        ASSERT_TRUE(zone);
        const Template piece = Folders::Find<Product>(product, Folders::kProducts)->GetTemplate();
        for (int i = 0; i < amount; ++i) {
            // Rows of three, 1.5 m apart. The fifth piece, i = 4, has row 1 and column 1, which
            // puts it at x = 0 and z = 0.7 from the zone's origin. Each call starts again at the
            // first place.
            const int row = i / 3, column = i % 3;
            piece.Instantiate(
                {zone->transform().position() + Vec3{-1.5f + 1.5f * float(column), -1, float(row) * 1.5f - 0.8f}, {}});
        }
        // Gives the zone time to take notice of the pieces before the caller looks at the step.
        Wait(1);
    }

    /// Lifts a piece lying in the zones to a ready slot of the current step and lets it go there.
    void LiftOntoSlot(std::string_view product) {
        // One call uses up one piece and fills one slot, so a step that needs three bricks takes
        // three calls.
        const Ref<Product> wanted = Folders::Find<Product>(product, Folders::kProducts);
        Ref<DragableProduct> piece;
        // The loop has no break, so the last match wins. Emptied entries and pieces that already
        // hang on a vehicle are passed over.
        for (const Ref<DragableProduct>& loose : GameController::Instance()->productsList)
            if (loose && loose->product == wanted && !loose->connectedVehicle) piece = loose;
        ASSERT_TRUE(piece) << "no " << product << " left";
        Ref<BuildingBricksTrigger> slot;
        // A slot is open while its trigger is enabled and it still has a brick object to show
        // where the piece belongs. Here too the last match is taken.
        for (const Ref<BuildingBricksTrigger>& each : building->currentTask->GetAllInChildren<BuildingBricksTrigger>())
            if (each->enabled() && each->brickObject) slot = each;
        ASSERT_TRUE(slot) << "no free slot";
        // Kinematic, so that gravity does not pull the piece away from the slot during the ticks
        // before it is let go.
        piece->Get<Rigidbody>()->SetKinematic(true);
        ASSERT_TRUE(crane->SetUpConnection(piece));
        // Half a metre above the brick's final place, near enough for the trigger to become Ready.
        piece->transform().SetPosition(slot->brickObject->transform().position() + Vec3{0, 0.5f, 0});
        Tick(2);
        // Readiness has to be reached while the piece still hangs, because letting go is what
        // hands it over.
        ASSERT_EQ(slot->state, BuildingBricksTrigger::State::Ready) << product;
        crane->ResolveDisconnection(piece);
        Tick(2);
        // The reference reads as empty once its object is destroyed, which is how the test sees
        // that the piece was used up.
        EXPECT_FALSE(piece) << "taken into the building";
    }

    /// Hangs each loose element of the current step on the hook, carries it into its ghost and lets it go there; so
    /// many of them, or all.
    void SetEveryElement(std::optional<int> count = std::nullopt) {
        // Elements already in place are skipped, so a call after a restore, or after an earlier
        // call with a count, carries on with the rest.
        const Ref<SnappableTarget> step = building->currentTask->GetInChildren<SnappableTarget>();
        ASSERT_TRUE(step);
        int set = 0;
        for (const Ref<SnappableObject>& element : step->snappableObjects) {
            if (!element->object().activeSelf()) continue; // In place already.
            // Only elements still to be set are counted. With a count of 2, the third such element
            // finds `set` at 2 and ends the function before it is touched.
            if (count && set++ == *count) return;
            // The check above asks about the element's own switch, this one about its parents as
            // well. An element under a group that is still switched off cannot be hung, so the
            // list has to reach each element after its group has come on.
            ASSERT_TRUE(element->object().activeInHierarchy()) << element->object().name;
            const Vec3 slings = element->toConnect->transform().position() + Vec3{0, 1, 0};
            // The hook goes 1 m above the body it connects to, and keeps that distance when the
            // load is moved below.
            hook->transform().SetPosition(slings);
            ASSERT_TRUE(hook->Connect(*element, *element->toConnect));
            element->rc = hook;
            Tick();
            // The list of fitting ghosts is read one tick after hooking. Several ghosts may suit
            // the same element; the first is used.
            ASSERT_FALSE(element->targetPostions.empty()) << element->object().name << " fits no ghost";
            const Ref<Object> ghost = element->targetPostions.front();
            // Hook and load go over together, as a crane's boom would swing them; held still, as the test moves them.
            element->_rigidbody->SetKinematic(true);
            element->toConnect->SetKinematic(true);
            element->transform().SetPose(ghost->transform().pose());
            // Read after the element has taken the ghost's pose, so the hook follows to the new
            // place.
            hook->transform().SetPosition(element->toConnect->transform().position() + Vec3{0, 1, 0});
            Tick(2);
            // The element must count as fitting before the hook opens, since the release is what
            // sets it.
            ASSERT_TRUE(element->canSnapp) << element->object().name << " off by "
                                           << Distance(element->transform().position(), ghost->transform().position())
                                           << " m and " << element->currAngle << " degrees, " << element->isActive;
            hook->DisconnectAll();
            Tick();
            EXPECT_TRUE(step->IsFilled(ghost)) << element->object().name;
            // A set piece looks as it will when the building is finished, not like the places still to fill.
            for (const Ref<MeshRenderer>& shown : ghost->GetAllInChildren<MeshRenderer>())
                EXPECT_NE(shown->material->shader, Shader::Ghost()) << element->object().name << " still a ghost";
        }
    }

    // Call it while the roof delivery is current. It takes the project through that delivery and
    // the roof step to the end.
    void PutTheRoofOn() {
        DeliverInto("RoofBeams",
                    project->GetProductRequiredAmount(Folders::Find<Product>("RoofBeams", Folders::kProducts)));
        DeliverInto("RoofTiles",
                    project->GetProductRequiredAmount(Folders::Find<Product>("RoofTiles", Folders::kProducts)));
        Wait(kStepChangeSeconds);
        ASSERT_EQ(Current(), "Roof");
        const Ref<RoofBuilding> roof = building->currentTask->GetInChildren<RoofBuilding>();
        ASSERT_TRUE(roof);
        // Runs over a copy, because the last piece can finish the building and take the roof
        // component and its list with it.
        for (const RequiredProducts& need : std::vector<RequiredProducts>(roof->requiredProducts))
            for (int i = 0; i < need.amount; ++i) LiftOntoSlot(need.product->name);
        Wait(1 + kStepChangeSeconds);
        EXPECT_TRUE(!building || building->finished) << "done: the clean-up is not in this template";
    }

    Ref<BuildingProject> project;
    Ref<Plot> site;
    Ref<Building> building;
    Ref<ConnectingVehicle> crane;
    Ref<JointConnector> hook;
};

// The first step is already the delivery, as the template holds no earlier one.
TEST_F(LotProjectTest, TheTimberCabinsPanelsAreLiftedIntoTheirGhostsAndTheRoofGoesOn) {
    Start("TimberCabin");
    ASSERT_TRUE(building);
    ASSERT_EQ(Current(), "SawmillDelivery");
    DeliverInto("Timber", 3);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "WoodenWalls");
    Tick(2);
    EXPECT_EQ(Count(GameController::Instance()->productsList), 0) << "the timber went into the panels";
    SetEveryElement();
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "RoofDelivery") << "the walls stand";
    PutTheRoofOn();
}

TEST_F(LotProjectTest, ASaveInTheMiddleOfEachLiftingStepComesBackToTheSameStepAndShare) {
    Start("TimberCabin");
    DeliverInto("Timber", 3);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "WoodenWalls");
    // Two panels, then the save. The share checked below makes them half of the step.
    SetEveryElement(2);
    SaveAndRestore();
    ASSERT_EQ(Current(), "WoodenWalls");
    EXPECT_NEAR(building->currentTaskDonePercentage(), 0.5f, 0.02f);
    // The two restored panels are inactive and are skipped, so this sets only the remaining ones.
    SetEveryElement();
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "RoofDelivery");
    DeliverInto("RoofBeams", 2);
    DeliverInto("RoofTiles", 2);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "Roof");
    LiftOntoSlot("RoofBeams");
    LiftOntoSlot("RoofTiles");
    // Time for the two pieces to be booked in the roof's amounts before they are recorded.
    Wait(0.5f);
    SaveAndRestore();
    ASSERT_EQ(Current(), "Roof");
    // One beam of two and one tile pack of two are on, so 2 of 4 pieces give 0.5.
    EXPECT_NEAR(building->currentTaskDonePercentage(), 0.5f, 0.02f);
    // Looked up after the restore, so the amounts come from the loaded record and not from the old
    // roof.
    const Ref<RoofBuilding> roof = building->currentTask->GetInChildren<RoofBuilding>();
    EXPECT_EQ(roof->deliveredProductsAmounts, (std::vector<int>{1, 1}));
    LiftOntoSlot("RoofBeams");
    LiftOntoSlot("RoofTiles");
    Wait(1 + kStepChangeSeconds);
    EXPECT_TRUE(!building || building->finished);

    // Clears the world, so that Start can set up a second project in the same test.
    Restart();
    Start("Garage");
    DeliverInto("Bricks", 3);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "BrickWalls");
    LiftOntoSlot("Bricks");
    LiftOntoSlot("Bricks");
    Wait(3);
    SaveAndRestore();
    ASSERT_EQ(Current(), "BrickWalls");
    // Two bundles of three: 2 / 3 is 0.667.
    EXPECT_NEAR(building->currentTaskDonePercentage(), 0.667f, 0.02f);
    // The third bundle was never lifted. It lay loose beside the lot during the restore and is
    // still there to use.
    LiftOntoSlot("Bricks");
    Wait(3 + kStepChangeSeconds);
    EXPECT_EQ(Current(), "RoofDelivery");
}

TEST_F(LotProjectTest, AStrayBundleInAFinishedZoneKeepsTheWoodenWallsFromStartingUntilItIsTakenAway) {
    Start("TimberCabin");
    DeliverInto("Timber", 4);
    Wait(kStepChangeSeconds);
    // The walls' step has not begun and its object may be inactive, so the search has to include
    // inactive ones.
    const Ref<BuildingWoodenWalls> walls = building->GetInChildren<BuildingWoodenWalls>(Inactive::Include);
    ASSERT_TRUE(walls);
    ASSERT_EQ(building->GetUnwantedProductsList().size(), 1u) << "one bundle more than the cabin takes";
    EXPECT_FALSE(walls->CanStart(false));
    const Ref<DragableProduct> stray = building->GetUnwantedProductsList()[0];
    EXPECT_TRUE(stray->object().activeSelf()) << "shown again, for the player to take away";
    // Sent back to the warehouse.
    stray->object().Destroy();
    // The destroyed bundle has to drop out of the count before the step is asked again.
    Tick();
    EXPECT_TRUE(walls->CanStart(false));
}

TEST_F(LotProjectTest, AKitSavedInItsSecondStageComesBackWithItsFirstStageInPlace) {
    Start("Warehouse");
    DeliverInto("Steel", 8);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "StagedSteelKit");
    Tick(2);
    SetEveryElement(6); // The columns.
    const Ref<BuildingWithTemplates> before = building->currentTask->GetInChildren<BuildingWithTemplates>();
    // Six set columns complete queue 0, so the kit now works on queue 1.
    ASSERT_EQ(before->currentQueue, 1);
    // One girder lies elsewhere, where it was left.
    const Ref<SnappableObject> girder = before->notDone.front();
    // Moved 3 m, well beyond the 0.5 m tolerance below, so a girder put back at its original place
    // would fail the check.
    girder->transform().SetPosition(girder->transform().position() + Vec3{0, 0, -3});
    const Vec3 left = girder->transform().position();
    // Place and name are kept as plain values, because the restored kit has elements of its own
    // and the girder is found among them by name.
    const std::string girderName = girder->object().name;
    Wait(0.5f);

    SaveAndRestore();
    ASSERT_EQ(Current(), "StagedSteelKit");
    const Ref<BuildingWithTemplates> kit = building->currentTask->GetInChildren<BuildingWithTemplates>();
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->currentQueue, 1);
    EXPECT_EQ(Count(kit->snappedObjectsSet), 6);
    EXPECT_EQ(Count(kit->notDone), Count(kit->targets) - 6);
    // Six set parts over the number of targets, divided by 0.99. If there were 12 targets this
    // would be 6 / 12 / 0.99, about 0.505.
    EXPECT_NEAR(building->currentTaskDonePercentage(), 6.0f / float(Count(kit->targets)) / 0.99f, 0.02f);
    // Without this flag the loop would pass silently if no part of that name came back.
    bool found = false;
    for (const Ref<SnappableObject>& part : kit->notDone)
        if (part->object().name == girderName) {
            found = true;
            EXPECT_THAT(part->transform().position(), IsNear(left, 0.5f)) << "where it was left";
        }
    EXPECT_TRUE(found);
    SetEveryElement();
    Wait(kStepChangeSeconds);
    EXPECT_TRUE(!building || building->finished);
}

TEST_F(LotProjectTest, BricksAndRoofPiecesLiftedOntoTheirSlotsRaiseTheGarage) {
    Start("Garage");
    ASSERT_TRUE(building);
    ASSERT_EQ(Current(), "BrickDelivery");
    DeliverInto("Bricks", 3);
    Wait(kStepChangeSeconds);
    ASSERT_EQ(Current(), "BrickWalls");

    // Three bundles are delivered and three lifted, so the step ends with no brick left over.
    for (int i = 0; i < 3; ++i) LiftOntoSlot("Bricks");
    Wait(3 + kStepChangeSeconds);
    ASSERT_EQ(Current(), "RoofDelivery") << "the walls stand";

    PutTheRoofOn();
}

} // namespace
} // namespace bw

namespace bw {
namespace {

TEST_F(LotProjectTest, EachKitIsSetStageByStageIntoItsFinishedBuilding) {
    const struct {
        const char* project;
        int steel; ///< Pieces that its delivery brings first.
        const char* kitStep;
    } kits[]{{"Workshop", 4, "SteelKit"}, {"Warehouse", 8, "StagedSteelKit"}, {"ApartmentBlock", 0, "TowerCraneKit"}};
    for (const auto& kit : kits) {
        Start(kit.project);
        ASSERT_TRUE(building) << kit.project;
        // The apartment block brings no steel and starts directly with its kit.
        if (kit.steel > 0) {
            ASSERT_EQ(Current(), "SteelDelivery") << kit.project;
            DeliverInto("Steel", kit.steel);
            Wait(kStepChangeSeconds);
        }
        ASSERT_EQ(Current(), kit.kitStep) << kit.project;
        Tick(2);
        // Unlike the cabin's timber, the steel stays in the session's list after the kit has
        // started; its pieces are only switched off.
        EXPECT_EQ(Count(GameController::Instance()->productsList), kit.steel) << kit.project;
        for (const Ref<DragableProduct>& steel : GameController::Instance()->productsList)
            EXPECT_FALSE(steel && steel->object().activeSelf()) << kit.project << ": the parts stand for the steel";
        const Ref<BuildingWithTemplates> step = building->currentTask->GetInChildren<BuildingWithTemplates>();
        ASSERT_TRUE(step);
        // One element for each ghost, so setting them all can fill the kit completely.
        EXPECT_EQ(step->snappableObjects.size(), step->targets.size()) << kit.project;
        SetEveryElement();
        EXPECT_FLOAT_EQ(step->percentage, 1) << kit.project;
        Wait(kStepChangeSeconds);
        EXPECT_TRUE(!building || building->finished) << kit.project;
        // The next kit needs an empty world, since Start builds its own session, ground and lot.
        Restart();
    }
}

} // namespace
} // namespace bw
