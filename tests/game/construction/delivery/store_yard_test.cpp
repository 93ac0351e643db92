/*
 * Runs a store yard's stock from profile records to pieces in the world, and the borders that
 * watch pieces enter and leave. Stack() writes a record into the current profile, and Yard()
 * builds a place whose spots turn such records into pieces once it is active. Most checks compare
 * the amount left in the record with the pieces counted in the session's list. The border tests
 * need no yard: they move bodies through a trigger volume and let physics ticks pass between the
 * moves.
 */
#include "game/construction/stores/place.h"
#include "game/construction/stores/store_borders.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/records/profile.h"
#include "game/vehicles/places/spawn_point.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

// Spots, borders and pieces are placed relative to this point. The tests take things out of the
// yard by moving them 40 or 50 m along z.
constexpr Vec3 kYard{500, 20, 500};
constexpr float kSpotSpacing = 4; ///< Metres between the yard's spots, along x.

/// A yard of the common store, which sells bricks, in a loaded session with a company.
class StoreYardTest : public EngineTest {
protected:
    StoreYardTest()
        : bricks(Resources::Add<Product>("Products/Bricks")), store(Resources::Add<ProductsStore>("Stores/Common")) {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        session = Object::Create("Session").Add<GameController>();
        // Must be set before Stack() is called, which appends to this profile's products.
        session->currentProfile = std::make_shared<Profile>();
        session->vehiclesMask = layers::kProduct;
        // Stock is not placed in a session that is still loading; one test turns this off to show
        // it.
        session->isGameLoaded = true;
        store.storeName = "Common";
        store.products = {bricks};
        Resources::AddTemplate("Products/Bricks", [this](Object& root) {
            // Without gravity a piece stays where a test puts it, with no ground needed under it.
            root.OnLayer(layers::kProduct).Add<Rigidbody>(500).useGravity = false;
            // The collider sits on a child, not on the root that carries the body and the product.
            // The borders test relies on this when it moves the colliders to another body.
            root.Child("Side").OnLayer(layers::kProduct).Add<BoxCollider>(Vec3{1, 0.5f, 1});
            root.Add<DragableProduct>().product = bricks;
        });
        EventsManager::OnNoSpaceInStoreAction.Add(
            session.get(), [this](Product&, const std::string& name) { noSpaceNotices.push_back(name); });
    }

    // Call Stack() first if the stock should be placed at once, since activating the yard already
    // fills free spots. The yard is inactive while its store and spots are added, so it starts
    // with the complete set.
    Place& Yard(int storeSpots, int contractSpots) {
        Object& yard = Object::Create("Yard").At(kYard);
        yard.SetActive(false);
        Place& place = yard.Add<Place>();
        place.productsStore = store;
        for (int i = 0; i < storeSpots; ++i) Spot(yard, float(i)).Add<StoreSpawnPoint>().products = {bricks};
        // Contract spots are listed in spawnPoints, unlike the store spots. They start at slot 10,
        // 40 m along x, clear of the few store spots that the tests use.
        for (int i = 0; i < contractSpots; ++i)
            place.spawnPoints.push_back(Spot(yard, float(i) + 10).Add<SpawnPoint>());
        yard.SetActive(true);
        return place;
    }

    static Object& Spot(Object& yard, float slot) {
        // Boxes of 2 m at a spacing of 4 m do not overlap, so a piece lies in the trigger of one
        // spot.
        Object& spot = yard.Child("Spot").At(kYard + Vec3{slot * kSpotSpacing, 0, 0});
        spot.Add<BoxCollider>(Vec3{2, 2, 2}).SetTrigger(true);
        return spot;
    }

    std::shared_ptr<ProductData> Stack(int amount, Location where) {
        auto record = std::make_shared<ProductData>(bricks, amount, where);
        session->currentProfile->products.push_back(record);
        return record;
    }

    /// The pieces of bricks lying in the world, by their plot.
    int Pieces(Ref<PlotObject> plot = nullptr) const {
        // Entries whose piece is gone are skipped. With the default argument it counts pieces that
        // belong to no plot, which is how bought stock appears.
        return int(std::ranges::count_if(session->productsList,
                                         [&](Ref<DragableProduct> piece) { return piece && piece->plotObj == plot; }));
    }

    Product& bricks;
    ProductsStore& store;
    Ref<GameController> session;
    std::vector<std::string> noSpaceNotices;
};

TEST_F(StoreYardTest, BoughtStockFillsTheFreeSpotsAndTheRestWaitsForAnEmptiedOne) {
    const auto stock = Stack(5, Location::STORE);
    Place& yard = Yard(3, 0);
    // Five bricks and three spots: three pieces are placed and two stay in the record.
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(stock->amount, 2);
    EXPECT_TRUE(noSpaceNotices.empty()) << "placing on enabling tells nothing";

    yard.ProductBought(bricks);
    EXPECT_THAT(noSpaceNotices, testing::ElementsAre("Common")) << "a stack that is restored knows no store name";
    EXPECT_EQ(stock->amount, 2);

    // Fetching a piece frees its spot, which takes the next one a while later.
    const Ref<DragableProduct> fetched = session->productsList.front();
    // The piece has to be seen inside the spot's trigger before it can be seen leaving it.
    Tick(2);
    fetched->transform().SetPosition(kYard + Vec3{0, 0, 50});
    Wait(6);
    // The fetched piece still counts, as it is moved and not destroyed: 3 + 1 = 4, and the record
    // falls from 2 to 1.
    EXPECT_EQ(Pieces(), 4);
    EXPECT_EQ(stock->amount, 1);
}

TEST_F(StoreYardTest, BoughtBulkIsKeptAsStockAndNeverToldToWaitForRoom) {
    Product& concrete = Resources::Add<Product>("Products/Concrete");
    // This flag is what sets bulk apart. The yard has no spots at all, so a countable product
    // would raise the notice here.
    concrete.uncountable = true;
    store.products.push_back(concrete);
    const auto stock = std::make_shared<ProductData>(concrete, 400, Location::STORE);
    session->currentProfile->products.push_back(stock);
    Place& yard = Yard(0, 0);
    yard.ProductBought(concrete);
    EXPECT_TRUE(noSpaceNotices.empty()) << "the plant's bay takes bulk, no spot in the yard";
    EXPECT_EQ(stock->amount, 400);
    EXPECT_THAT(session->currentProfile->products, testing::Contains(stock));
}

TEST_F(StoreYardTest, StockBeforeTheLoadIsKeptWithoutANotice) {
    session->isGameLoaded = false;
    const auto stock = Stack(2, Location::STORE);
    // Two spots are free for two bricks, so it is the unfinished load alone that keeps them in the
    // record.
    Yard(2, 0).StoreAmountChanged(true);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(stock->amount, 2);
    EXPECT_TRUE(noSpaceNotices.empty());
}

TEST_F(StoreYardTest, ContractSuppliesAppearWhereThereIsRoomAndTheRestIsRetried) {
    PlotObject& contract = Resources::Add<PlotObject>("Plots/Contract");
    const auto supply = Stack(4, Location::QUEST);
    // Pieces made from this record carry its plot, so they are counted with Pieces(contract) and
    // not with Pieces().
    supply->plotObject = contract;
    Yard(0, 3);
    Wait(1.5f);
    EXPECT_EQ(Pieces(contract), 3);
    EXPECT_EQ(supply->amount, 1);

    // Moving one piece away frees a spot for the fourth. The record is then used up and leaves the
    // profile, where it would otherwise remain with amount 0.
    session->productsList.front()->transform().SetPosition(kYard + Vec3{0, 0, 50});
    Wait(4);
    EXPECT_EQ(Pieces(contract), 4);
    EXPECT_FALSE(Contains(session->currentProfile->products, supply));
}

TEST_F(StoreYardTest, TheBordersMarkPiecesUntilTheirLastColliderLeavesAndLendTheVehicleMeanwhile) {
    Object& rental = Object::Create("Forklift");
    rental.SetActive(false);
    Vehicle& forklift = rental.Add<Vehicle>();
    // The borders switch this on while a piece is inside and off again when it has left.
    forklift.isAvailable = false;
    Object& volume = Object::Create("Borders").At(kYard);
    volume.SetActive(false);
    volume.Add<BoxCollider>(Vec3{20, 10, 20}).SetTrigger(true);
    Object& gate = volume.Child("Gate");
    StoreBorders& borders = volume.Add<StoreBorders>();
    borders.rentalVehicle = forklift;
    borders.enteranceColliders = {gate.Add<BoxCollider>()};
    volume.SetActive(true);
    // Activating the borders opens the gate by disabling its collider.
    EXPECT_FALSE(gate.Get<BoxCollider>()->enabled());

    Object& piece = Resources::LoadTemplate("Products/Bricks").Instantiate(Pose{kYard + Vec3{0, 0, 40}, {}});
    // A second collider, 1 m behind the first, so that the piece counts as inside until both have
    // left.
    piece.Child("Side").OnLayer(layers::kProduct).At(kYard + Vec3{0, 0, 41}).Add<BoxCollider>(Vec3{1, 0.5f, 1});
    Tick(2);
    piece.transform().SetPosition(kYard);
    Tick(2);
    const Ref<DragableProduct> pallet = piece.Get<DragableProduct>();
    EXPECT_TRUE(pallet->isInStoreBorders);
    EXPECT_TRUE(forklift.isAvailable);

    piece.transform().SetPosition(kYard + Vec3{0, 0, 40});
    Tick(2);
    EXPECT_FALSE(pallet->isInStoreBorders);
    EXPECT_FALSE(forklift.isAvailable);

    // A bed that takes the piece carries its colliders off, and the piece leaves the yard with them.
    piece.transform().SetPosition(kYard);
    Tick(2);
    Object& bed = Object::Create("Bed").At(kYard);
    bed.Add<Rigidbody>(1000).useGravity = false;
    // The piece's root stays at the yard's centre from here on. Its mark must therefore follow the
    // colliders, which now move with the bed's body.
    for (const Ref<Object> side : piece.children()) side->SetParent(bed);
    Tick(2);
    bed.transform().SetPosition(kYard + Vec3{0, 0, 40});
    Tick(2);
    EXPECT_FALSE(pallet->isInStoreBorders);

    // Entering the rental vehicle closes the gate, and having no vehicle opens it again.
    borders.VehicleChanged(forklift);
    EXPECT_TRUE(borders.closed && gate.Get<BoxCollider>()->enabled());
    borders.VehicleChanged(nullptr);
    EXPECT_FALSE(borders.closed || gate.Get<BoxCollider>()->enabled());
}


TEST_F(StoreYardTest, AKitsPartThatLiesOnTheBuildingsLayerLendsTheVehicleToo) {
    Object& rental = Object::Create("Forklift");
    Vehicle& forklift = rental.Add<Vehicle>();
    forklift.isAvailable = false;
    Object& volume = Object::Create("Borders").At(kYard);
    volume.SetActive(false);
    volume.Add<BoxCollider>(Vec3{20, 10, 20}).SetTrigger(true);
    volume.Add<StoreBorders>().rentalVehicle = forklift;
    volume.SetActive(true);

    // Not on a layer that the vehicles' mask holds, as a kit's parts are not.
    Object& part = Object::Create("Bench").OnLayer(layers::kBuilding).At(kYard + Vec3{0, 0, 40});
    part.Add<Rigidbody>(600).useGravity = false;
    part.Add<BoxCollider>(Vec3{2.4f, 0.9f, 0.5f});
    // A plain DragableObject, not a DragableProduct, is enough for the borders to lend the
    // vehicle.
    part.Add<DragableObject>();
    Tick(2);
    part.transform().SetPosition(kYard);
    Tick(2);
    EXPECT_TRUE(forklift.isAvailable) << "its forklift can load the part";
    part.transform().SetPosition(kYard + Vec3{0, 0, 40});
    Tick(2);
    EXPECT_FALSE(forklift.isAvailable);
}

} // namespace
} // namespace bw
