/*
 * Tests the two building steps that are fed with carried pallets: brick walls that rise with each
 * delivery and a roof that takes a list of products. Both spread slots over the site, and a slot
 * becomes ready when a wanted pallet hangs close to its ghost. Letting go of the pallet there
 * hands it to the step, which uses it up and marks the slot as delivered by disabling it while its
 * object stays active. The shared fixture supplies the session, the crane that holds pallets, and
 * products that can be recognised by the name of their mesh.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/building_brick_walls.h"
#include "game/construction/tasks/building_bricks_trigger.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/construction/tasks/roof_building.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h"
#include "game/session/records/profile.h"
#include "game/vehicles/connecting_vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using State = BuildingBricksTrigger::State;

constexpr Vec3 kSite{600, 20, 600};

/// A session whose driven vehicle is a crane, and products whose pieces are pallets with a mesh of their own.
class PalletSlotTest : public EngineTest {
protected:
    PalletSlotTest() : session(MakeSession()) {
        Object& craneObject = Object::Create("Crane");
        craneObject.SetActive(false); // Only something to hold pallets; it never drives.
        crane = craneObject.Add<ConnectingVehicle>();
        session.currentVehicle = crane;
        session.isGameLoaded = true;
    }

    // Static because it runs while the fixture's first member is being initialised, before the
    // others exist. The registry of events is made ahead of the session.
    static GameController& MakeSession() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        GameController& made = Object::Create("Session").Add<GameController>();
        made.currentProfile = std::make_shared<Profile>();
        return made;
    }

    // Derived fixtures call this from their member initialisers, which works because the base with
    // its map of meshes is complete by then.
    Product& MakeProduct(const std::string& name) {
        Product& product = Resources::Add<Product>("Products/" + name);
        product.productName = name;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        meshes[name] = mesh;
        // The product is captured by reference and must outlive the template, whereas the mesh is
        // shared with it. Each pallet made from the template shows that very mesh.
        Resources::AddTemplate("Products/" + name, [&product, mesh](Object& root) {
            root.Child("Look").Add<MeshRenderer>(mesh);
            root.Add<Rigidbody>(500).useGravity = false;
            root.Add<DragableProduct>().product = product;
        });
        return product;
    }

    DragableProduct& Carried(Product& product, Vec3 at) {
        // Placed first and then hung on the crane, so that the pallet is already at the given
        // point when the connection is made.
        Object& pallet = product.GetTemplate().Instantiate({at, {}});
        auto& piece = *pallet.Get<DragableProduct>();
        EXPECT_TRUE(crane->SetUpConnection(piece));
        return piece;
    }

    /// `count` slots a metre apart along x, below `step`.
    static RefList<BuildingBricksTrigger> Slots(Object& step, int count) {
        RefList<BuildingBricksTrigger> made;
        for (int i = 0; i < count; ++i)
            made.push_back(step.Child("Slot").At({float(i), 3, 0}).Add<BuildingBricksTrigger>());
        return made;
    }

    static std::vector<int> Active(const RefList<BuildingBricksTrigger>& slots) {
        std::vector<int> on;
        // Gives the indices of the active slots, delivered ones included, since those are disabled
        // but stay active.
        for (int i = 0; i < Count(slots); ++i)
            if (slots[std::size_t(i)]->object().activeSelf()) on.push_back(i);
        return on;
    }

    /// The product whose mesh the slot's ghost shows.
    std::string Shows(const BuildingBricksTrigger& slot) const {
        // An empty name means that there is no ghost, no renderer or no mesh. Hidden renderers are
        // searched too, so the answer does not depend on what is visible.
        if (!slot.brickObject) return "";
        const Ref<MeshRenderer> look = slot.brickObject->GetInChildren<MeshRenderer>(Inactive::Include);
        return look && look->mesh ? look->mesh->name : "";
    }

    GameController& session;
    Ref<ConnectingVehicle> crane;
    std::map<std::string, MeshPtr> meshes;
};

class BrickWallTest : public PalletSlotTest {
protected:
    BuildingBrickWalls& Wall(float pallets, int slotCount) {
        Object& root = Object::Create("Walls").At(kSite);
        root.SetActive(false);
        auto& wall = root.Add<BuildingBrickWalls>();
        wall.bricksSO = bricks;
        wall.requiredBricksAmount = pallets;
        wall.singleMat = true;
        // New for each wall, so that the cutoff reached in one case does not carry over to the
        // next. The shape is drawn with the same material, whose cutoff the tests read as the
        // height built so far.
        wall.bricksMaterial = Material::Make(Shader::Cutout());
        wall.lintelMaterial = Material::Make(Shader::Cutout());
        Object& shape = root.Child("Shape");
        shape.Add<MeshRenderer>(nullptr, wall.bricksMaterial);
        wall.walls = {shape};
        wall.wallColliders = {root.Child("Solid").Add<BoxCollider>(Vec3{6, 1, 0.3f})};
        // Replaces the list from an earlier wall, so the checks in a loop always look at the slots
        // of the newest one.
        slots = Slots(root, slotCount);
        root.SetActive(true);
        return wall;
    }

    float Cutoff(const BuildingBrickWalls& wall) const { return wall.bricksMaterial->GetFloat("_Cutoff"); }

    Product& bricks = MakeProduct("Bricks");
    RefList<BuildingBricksTrigger> slots;
};

TEST_F(BrickWallTest, TheSlotsInUseAreSpreadEvenlyOverTheWall) {
    // Three pallets on 7 slots use every third slot, and ten on 20 use every second. Twenty
    // pallets on 10 slots can use no more than the ten there are.
    const struct {
        float pallets;
        int slots;
        std::vector<int> active;
    } cases[]{
        {3, 7, {0, 3, 6}}, {20, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {10, 20, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18}}};
    for (const auto& wallCase : cases) {
        BuildingBrickWalls& wall = Wall(wallCase.pallets, wallCase.slots);
        EXPECT_TRUE(Active(slots).empty()) << "hidden until the step starts";
        wall.Init();
        EXPECT_EQ(Active(slots), wallCase.active) << wallCase.pallets << " pallets on " << wallCase.slots << " slots";
        // Hides the slots again, and so ends this wall before the next one is built on the same
        // spot.
        wall.Finish(false);
        EXPECT_TRUE(Active(slots).empty());
    }
}

TEST_F(BrickWallTest, ACarriedPalletIsReadyInsideTheReachAndGoesBackOnlyWellOutsideIt) {
    BuildingBrickWalls& wall = Wall(2, 1);
    wall.Init();
    Tick();
    BuildingBricksTrigger& slot = *slots[0];
    const Vec3 ghost = slot.brickObject->transform().position();
    DragableProduct& pallet = Carried(bricks, ghost + Vec3{0, 0, 10});
    // The order of the path matters, as the state depends on the way there. At 2.9 m the pallet is
    // still too far when it comes from outside, but at 3.1 m it stays ready when it comes from
    // within. The gap keeps a swaying pallet from flickering between the two states.
    const struct {
        float metres;
        State state;
    } path[]{{10, State::Active},  {2.9f, State::Active}, {2.8f, State::Ready},
             {3.1f, State::Ready}, {3.2f, State::Active}, {2.8f, State::Ready}};
    for (const auto& at : path) {
        pallet.transform().SetPosition(ghost + Vec3{0, 0, at.metres});
        Tick();
        EXPECT_EQ(slot.state, at.state) << at.metres << " m from the ghost";
    }
    EXPECT_EQ(Shows(slot), "Bricks");
}

TEST_F(BrickWallTest, AReleasedPalletIsBuiltInOnceThoughSeveralSlotsAreReady) {
    // Two slots at x = 0 and 1 and a pallet at x = 0.5, half a metre from either, so that both
    // could claim it.
    BuildingBrickWalls& wall = Wall(2, 2);
    wall.Init();
    Tick();
    // Both slots have it within reach.
    DragableProduct& pallet = Carried(bricks, kSite + Vec3{0.5f, 3, 0});
    Tick(2); // Seen, then near.
    ASSERT_EQ(slots[0]->state, State::Ready);
    ASSERT_EQ(slots[1]->state, State::Ready);

    // Taken before the release, because the pallet is destroyed by it and the plain reference must
    // not be used afterwards.
    const Ref<DragableProduct> released = pallet;
    crane->ResolveDisconnection(pallet);
    Tick();
    EXPECT_FALSE(released) << "the pallet is gone into the wall";
    // One and not two, although both slots were ready for it.
    EXPECT_FLOAT_EQ(wall.deliveredAmount, 1);
    EXPECT_FALSE(slots[0]->enabled()) << "shown delivered";
    EXPECT_EQ(slots[0]->object().activeSelf(), true);
    EXPECT_TRUE(slots[1]->enabled()) << "still waiting for the second pallet";
    EXPECT_EQ(slots[1]->state, State::Inactive);

    // The wall grows by the pallet's share, a little every pass, and stops there.
    Wait(0.35f);
    // The cutoff falls from 0.65 with nothing built towards 0 for a full wall. One pallet of two
    // gives 0.65 * (1 - 1/2) = 0.325, and shortly after the delivery the value is still on its way
    // there.
    EXPECT_GT(Cutoff(wall), 0.325f);
    EXPECT_LT(Cutoff(wall), 0.65f);
    Wait(2);
    EXPECT_NEAR(Cutoff(wall), 0.325f, 1e-5f);
    // The solid part grows along with the look: half of 2.6 m is 1.3 m.
    EXPECT_NEAR(wall.wallColliders[0]->size().y, 2.6f * 0.5f, 1e-3f);
}

TEST_F(BrickWallTest, ARestoreRaisesTheWallsAndMarksTheLaidPalletsOnTheSlotsInUse) {
    // Three pallets laid of four leave a quarter of the cutoff, 0.65 * 0.25 = 0.1625. Without an
    // entry the wall stays unbuilt at 0.65 and no slot is marked. The first five of the eight
    // slots are checked.
    const struct {
        std::optional<int> laid; ///< None: the record has no entry for this wall.
        float cutoff;
        std::vector<bool> delivered;
    } cases[]{{3, 0.65f * 0.25f, {true, false, true, false, false}},
              {std::nullopt, 0.65f, {false, false, false, false, false}}};
    for (const auto& restore : cases) {
        BuildingBrickWalls& wall = Wall(4, 8);
        wall.Init();
        PlotData record;
        // The record files the number of laid pallets under the step's place in the queue of
        // tasks, so the key must come from this very wall.
        if (restore.laid) record.bricksDict[std::uint8_t(wall.monoTaskQueue)] = std::uint8_t(*restore.laid);
        wall.LoadVariables(record);
        EXPECT_NEAR(Cutoff(wall), restore.cutoff, 1e-5f);
        // Both conditions are needed: an unused slot is inactive, and a waiting one is enabled.
        for (std::size_t i = 0; i < restore.delivered.size(); ++i)
            EXPECT_EQ(!slots[i]->enabled() && slots[i]->object().activeSelf(), restore.delivered[i]) << "slot " << i;
    }
}

class RoofTest : public PalletSlotTest {
protected:
    RoofBuilding& Roof(std::vector<RequiredProducts> needs, int slotCount) {
        Object& root = Object::Create("Roof").At(kSite);
        root.SetActive(false);
        auto& roof = root.Add<RoofBuilding>();
        roof.requiredProducts = std::move(needs);
        slots = Slots(root, slotCount);
        // Covers the roof area from the ground up to 3 m and is the box in which a vehicle holds
        // up the finished roof.
        root.Add<BoxCollider>(Vec3{8, 3, 8}, Vec3{0, 1.5f, 0}).SetTrigger(true);
        Object& complete = root.Child("Complete roof");
        complete.SetActive(false);
        roof.completeRoof = {complete};
        root.SetActive(true);
        return roof;
    }

    std::vector<std::string> ShownInUse() const {
        std::vector<std::string> shown;
        // Leaves out delivered slots, which are still active but disabled, so the result lists
        // what is missing.
        for (const Ref<BuildingBricksTrigger>& slot : slots)
            if (slot->object().activeSelf() && slot->enabled()) shown.push_back(Shows(*slot));
        return shown;
    }

    Product& tiles = MakeProduct("Tiles");
    Product& beams = MakeProduct("Beams");
    RefList<BuildingBricksTrigger> slots;
};

TEST_F(RoofTest, EachSlotInUseStandsForOneMissingPieceInTheOrderOfTheList) {
    // Five pieces on ten slots use every second one. The slots are handed out by product, so three
    // show tiles and the next two show beams.
    RoofBuilding& roof = Roof({{tiles, 3}, {beams, 2}}, 10);
    roof.Init();
    Tick();
    EXPECT_EQ(Active(slots), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(ShownInUse(), (std::vector<std::string>{"Tiles", "Tiles", "Tiles", "Beams", "Beams"}));

    DragableProduct& piece = Carried(tiles, slots[0]->brickObject->transform().position());
    Tick(2);
    ASSERT_EQ(slots[0]->state, State::Ready);
    crane->ResolveDisconnection(piece);
    Tick(2);
    EXPECT_EQ(roof.deliveredProductsAmounts, (std::vector<int>{1, 0}));
    // Slot 0 has dropped out as delivered, and the four others still show what they showed before.
    EXPECT_EQ(ShownInUse(), (std::vector<std::string>{"Tiles", "Tiles", "Beams", "Beams"}));
}

TEST_F(RoofTest, APieceThatTheRoofDoesNotTakeStaysWhereItWasLetGo) {
    RoofBuilding& roof = Roof({{tiles, 1}}, 1);
    roof.Init();
    Tick();
    slots[0]->brickProduct.push_back(beams); // A slot that would take it, on a roof that does not.
    DragableProduct& piece = Carried(beams, slots[0]->transform().position());
    // The slot has been made to accept beams, so it is the roof's own list, with tiles alone, that
    // turns the piece down.
    Tick(2);
    crane->ResolveDisconnection(piece);
    Tick();
    EXPECT_TRUE(Ref<DragableProduct>(piece));
    EXPECT_EQ(roof.deliveredProductsAmounts, (std::vector<int>{0}));
    EXPECT_TRUE(slots[0]->enabled());
}

TEST_F(RoofTest, TheFinishedRoofWaitsForTheVehiclesOnTheRoofAreaToLeave) {
    RoofBuilding& roof = Roof({{tiles, 1}}, 1);
    roof.Init();
    Object& van = Object::Create("Van").At(kSite + Vec3{0, 0, 1});
    van.SetActive(false);
    van.Add<Rigidbody>(1000).SetKinematic(true);
    van.Add<BoxCollider>(Vec3{2, 2, 4}, Vec3{0, 1, 0});
    van.Add<Vehicle>();
    van.SetActive(true);
    // Gives the roof time to notice the van in its area before it is told to finish.
    Tick(3);
    // Clears earlier notices, so that the request to move vehicles must come from finishing.
    QLNotifications2::Instance().ClearNotifications();
    roof.Finish(false);
    Wait(2);
    EXPECT_FALSE(roof.completeRoof[0]->activeSelf());
    EXPECT_TRUE(QLNotifications2::Instance().Exists(NotificationTypes::MOVE_VEHICLES));
    // Nothing calls the roof again after this: the van's leaving alone must make it appear.
    van.transform().SetPosition(kSite + Vec3{0, 0, 30});
    Tick(3);
    EXPECT_TRUE(roof.completeRoof[0]->activeSelf());
    EXPECT_TRUE(Active(slots).empty()) << "the pallets on the slots have become the roof, and none sticks out of it";
}

TEST_F(RoofTest, TooFewSlotsByStrideAreFilledFromTheFront) {
    // Every second slot gives 0, 2 and 4, one short of the four needed, so the first slot left
    // over from the front, 1, is added.
    RoofBuilding& roof = Roof({{tiles, 4}}, 5);
    roof.Init();
    EXPECT_EQ(Active(slots), (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(RoofTest, ARestoreMarksTheDeliveredPiecesOnTheFirstSlotsByKind) {
    // Delivered pieces take the first slots, in the order of the product list. With {0, 2} slot 0
    // shows a beam, though tiles come first in the list, because no tile was delivered. With {3,
    // 3} nothing is missing and no slot is marked.
    const struct {
        std::vector<int> saved;
        std::vector<std::string> delivered; ///< By slot; empty for one not delivered.
    } cases[]{{{0, 2}, {"Beams", "Beams", "", ""}}, {{1, 1}, {"Tiles", "Beams", "", ""}}, {{3, 3}, {"", "", "", ""}}};
    for (const auto& restore : cases) {
        RoofBuilding& roof = Roof({{tiles, 3}, {beams, 3}}, 4);
        roof.Init();
        PlotData record;
        record.productsDeliveredToRoof = restore.saved;
        roof.LoadVariables(record);
        // The amounts are taken over as saved, even where six pieces are more than the four slots
        // can show.
        EXPECT_EQ(roof.deliveredProductsAmounts, restore.saved);
        for (std::size_t i = 0; i < restore.delivered.size(); ++i) {
            const bool delivered = !slots[i]->enabled();
            EXPECT_EQ(delivered ? Shows(*slots[i]) : "", restore.delivered[i]) << "slot " << i;
        }
    }
}

} // namespace
} // namespace bw

namespace bw {
namespace {

TEST_F(BrickWallTest, TheGuidancePointsAtWhateverCarriesAPalletAndElseAtThePallet) {
    BuildingBrickWalls& wall = Wall(2, 2);
    wall.Init();
    Object& zoneObject = Object::Create("Zone").At(kSite + Vec3{10, 0, 0});
    zoneObject.SetActive(false); // Only so that the walls know where their bricks come from.
    wall.prodDelTask = zoneObject.Add<ProductDeliveryTask>();
    Object& truckObject = Object::Create("Truck").At(kSite + Vec3{40, 0, 0});
    truckObject.SetActive(false);
    auto& truck = truckObject.Add<ConnectingVehicle>();
    truck.isTransportVehicle = true;

    // At 4 m along and 3 m below the nearer slot the pallet is 5 m away, too far to be built in
    // when the crane lets go.
    DragableProduct& pallet = Carried(bricks, kSite + Vec3{5, 0, 0});
    EXPECT_EQ(wall.GetQuestTarget(), Ref<Transform>(wall.transform())) << "on the driven crane: to the walls";
    // The crane has to give the pallet up before the truck takes it. The crane remains the driven
    // vehicle, which makes the truck the other one.
    crane->ResolveDisconnection(pallet);
    ASSERT_TRUE(truck.SetUpConnection(pallet));
    EXPECT_EQ(wall.GetQuestTarget(), Ref<Transform>(truck.transform())) << "on another vehicle: to that one";
}

} // namespace
} // namespace bw
