/*
 * Tests a delivery zone on its own, without the building that would normally own it, from loose
 * pallets driven in to bought ones spawned on its grid. The fixture makes a session and a zone
 * that wants two pallets of bricks. Tests move pieces by position and tick, so that the zone's
 * trigger sees them enter and leave, then read its counts, its lists and the profile's stock
 * records.
 */
#include "game/construction/tasks/product_delivery_task.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/quest_area.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/named_events.h"
#include "game/session/events/ql_event_system.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

constexpr Vec3 kZone{300, 20, 300};
constexpr Vec3 kZoneSize{4, 4, 8};
constexpr Vec3 kOutside{300, 20, 340};

/// A zone without a building, which takes two pallets of bricks, in a session with a company.
class DeliveryZoneTest : public EngineTest {
protected:
    DeliveryZoneTest()
        : bricks(Resources::Add<Product>("Products/Bricks")), timber(Resources::Add<Product>("Products/Timber")),
          session(MakeSession()), zone(MakeZone()) {}

    // The event registry is created before the session, so that the named events are there for
    // whatever comes after it.
    static GameController& MakeSession() {
        Object::Create("Registry").Add<QlEventSystem>().eventsList = Named::AllEvents();
        GameController& made = Object::Create("Session").Add<GameController>();
        made.currentProfile = std::make_shared<Profile>();
        made.vehiclesMask = layers::kProduct;
        return made;
    }

    ProductDeliveryTask& MakeZone() {
        Resources::AddTemplate("Products/Bricks", [this](Object& root) { Pallet(root, bricks, 1); });
        Object& zoneObject = Object::Create("Zone").At(kZone);
        // Kept asleep until its collider, products and amounts are set, so the zone never wakes
        // half configured. The three amount lists run parallel to the products, so index 0 is
        // bricks in each of them.
        zoneObject.SetActive(false);
        zoneObject.Add<BoxCollider>(kZoneSize);
        auto& made = zoneObject.Add<ProductDeliveryTask>();
        made.products = {bricks};
        made.requiredAmount = {2};
        made.deliveredAmount = made.usedAmount = {0};
        zoneObject.SetActive(true);
        return made;
    }

    // Puts the colliders 0.2 apart on children of one body. With more than one, a single piece
    // enters the zone through several contacts.
    static void Pallet(Object& root, Product& product, int colliders) {
        root.OnLayer(layers::kProduct);
        root.Add<Rigidbody>(500).useGravity = false;
        for (int i = 0; i < colliders; ++i)
            root.Child("Side").OnLayer(layers::kProduct).At({0, 0, 0.2f * float(i)}).Add<BoxCollider>(Vec3{1, 0.5f, 1});
        auto& piece = root.Add<DragableProduct>();
        piece.product = product;
        piece.packingSize = {1, 0.4f};
    }

    DragableProduct& Loose(Product& product, Vec3 at, int colliders = 1) {
        Object& root = Object::Create("Pallet").At(at);
        root.SetActive(false);
        Pallet(root, product, colliders);
        root.SetActive(true);
        return *root.Get<DragableProduct>();
    }

    // Setting the position only places the piece, and the ticks give physics time to report that
    // it entered or left.
    void MoveTo(DragableProduct& piece, Vec3 at) {
        piece.transform().SetPosition(at);
        Tick(3);
    }

    // Adds up amounts and not records, as several pieces can share one record.
    int InWarehouse() const {
        int amount = 0;
        for (const auto& record : session.currentProfile->products)
            if (record->location == Location::WAREHOUSE) amount += record->amount;
        return amount;
    }

    // Members are initialised in this order, whatever the constructor's list says. MakeZone uses
    // the bricks and comes after MakeSession, so the zone must stay last.
    Product& bricks;
    Product& timber;
    GameController& session;
    ProductDeliveryTask& zone;
};

TEST_F(DeliveryZoneTest, CountsEachWantedPieceOnceAndUncountsItWhenItLeaves) {
    DragableProduct& first = Loose(bricks, kOutside, 3);
    DragableProduct& second = Loose(bricks, kOutside + Vec3{5, 0, 0});
    DragableProduct& extra = Loose(bricks, kOutside + Vec3{10, 0, 0});
    DragableProduct& other = Loose(timber, kOutside + Vec3{15, 0, 0});

    MoveTo(first, kZone);
    EXPECT_EQ(zone.deliveredAmount[0], 1) << "three colliders, one piece";
    EXPECT_TRUE(first.used);
    MoveTo(second, kZone + Vec3{0, 0, 2});
    // A third pallet of bricks is of the right product but beyond the two required, so it ends up
    // with the unwanted pieces, like the timber.
    MoveTo(extra, kZone + Vec3{0, 0, -2});
    MoveTo(other, kZone + Vec3{1, 0, 0});
    EXPECT_EQ(zone.deliveredAmount[0], 2);
    EXPECT_FLOAT_EQ(zone.GetProgress(), 1);
    EXPECT_THAT(zone.notWantedProducts, testing::UnorderedElementsAre(Ref(extra), Ref(other)));

    // The count drops to 1 although the extra pallet is still inside: it doesn't move up into the
    // free place by itself.
    MoveTo(first, kOutside);
    EXPECT_EQ(zone.deliveredAmount[0], 1);
    EXPECT_FALSE(first.used);
    EXPECT_FALSE(Contains(zone.allProducts, Ref(first)));
    MoveTo(other, kOutside);
    EXPECT_FALSE(Contains(zone.notWantedProducts, Ref(other)));
}

TEST_F(DeliveryZoneTest, APieceOnAHookCountsOnlyOnceLetGoAndNotWhenCarriedOutFirst) {
    DragableProduct& hooked = Loose(bricks, kOutside);
    // Asleep, as the test needs only a vehicle to point at.
    Object& carrier = Object::Create("Crane");
    carrier.SetActive(false);
    hooked.connectedVehicle = carrier.Add<Vehicle>();
    MoveTo(hooked, kZone);
    EXPECT_EQ(zone.deliveredAmount[0], 0);

    // Leaving while still hooked must cancel the wait for release, or letting go out here would
    // count the piece.
    MoveTo(hooked, kOutside);
    hooked.connectedVehicle = nullptr;
    Tick(3);
    EXPECT_EQ(zone.deliveredAmount[0], 0) << "let go of outside the zone";

    hooked.connectedVehicle = carrier.Get<Vehicle>();
    MoveTo(hooked, kZone);
    hooked.connectedVehicle = nullptr;
    // The piece doesn't move this time, so the release itself has to make it count, without a new
    // entry into the zone.
    Tick(2);
    EXPECT_EQ(zone.deliveredAmount[0], 1);
}

TEST_F(DeliveryZoneTest, BoughtPiecesFillTheGridAndTheRestGoesToTheWarehouse) {
    zone.SetSpawnpoints();
    ASSERT_EQ(zone.setOfSpawnPoints.size(), 4);
    // Two rows of two, a quarter of the length apart, from the near end up and back down the far side.
    EXPECT_THAT(zone.setOfSpawnPoints[0], IsNear(kZone + Vec3{-1.5f, 0, -2}, 1e-4f));
    EXPECT_THAT(zone.setOfSpawnPoints[1], IsNear(kZone + Vec3{-1.5f, 0, 2}, 1e-4f));
    EXPECT_THAT(zone.setOfSpawnPoints[2], IsNear(kZone + Vec3{0.5f, 0, 2}, 1e-4f));
    EXPECT_THAT(zone.setOfSpawnPoints[3], IsNear(kZone + Vec3{0.5f, 0, -2}, 1e-4f));

    EXPECT_EQ(zone.GetSpawnPoint(Ref(bricks)), zone.setOfSpawnPoints[0]);
    // Two of the three fill what the zone still needs, and the third goes to the warehouse
    // although two places on the grid are free.
    zone.SpawnObjects(bricks, 3);
    EXPECT_EQ(zone.deliveredAmount[0], 2);
    EXPECT_EQ(zone.setOfProducts.size(), 2);
    EXPECT_EQ(InWarehouse(), 1);
    // The first places are taken now, so the next free one is further along.
    EXPECT_EQ(zone.GetSpawnPoint(Ref(bricks)), zone.setOfSpawnPoints[2]);
    Tick(3);
    EXPECT_EQ(zone.deliveredAmount[0], 2) << "a bought piece appearing inside counts once";
    EXPECT_TRUE(zone.notWantedProducts.empty());

    // Asking for five when two are there removes both and is no error. The delivered count records
    // what arrived, not what is left.
    zone.DestroyProduct(bricks, 5);
    Tick(2);
    EXPECT_TRUE(zone.setOfProducts.empty());
    EXPECT_EQ(zone.deliveredAmount[0], 2) << "used up, and still delivered";
}

TEST_F(DeliveryZoneTest, AZoneWithoutPlacesSendsAPurchaseToTheWarehouse) {
    zone.SpawnObjects(bricks, 2);
    EXPECT_EQ(InWarehouse(), 2);
    EXPECT_EQ(zone.deliveredAmount[0], 0);
    // The zero vector means that no place is free. It can't be mistaken for a real place here, as
    // the zone lies far from the origin.
    EXPECT_EQ(zone.GetSpawnPoint(Ref(bricks)), kZero);
}

TEST_F(DeliveryZoneTest, AContractCountsOnlyItsOwnSuppliesWhoseMarkOutlastsTheZone) {
    PlotObject& plot = Resources::Add<PlotObject>("Plots/Contract");
    // Asleep: the zone needs only to know whose building it serves.
    Object& site = Object::Create("Contract");
    site.SetActive(false);
    QuestArea& contract = site.Add<QuestArea>();
    contract.plotObj = plot;
    session.questAreaList.push_back(contract);
    Building& house = site.Child("House").Add<Building>();
    house.area = contract;
    zone.build = house;
    zone.spawnInStore = true;

    DragableProduct& bought = Loose(bricks, kOutside);
    DragableProduct& supplied = Loose(bricks, kOutside + Vec3{5, 0, 0});
    // This mark ties the pallet to the contract's plot. The bought pallet has none, so the zone
    // leaves it uncounted although it is the right product.
    supplied.plotObj = plot;
    MoveTo(bought, kZone);
    MoveTo(supplied, kZone + Vec3{0, 0, 2});
    EXPECT_EQ(zone.deliveredAmount[0], 1);
    EXPECT_FALSE(bought.used);

    MoveTo(supplied, kOutside);
    EXPECT_EQ(zone.deliveredAmount[0], 0);
    EXPECT_EQ(supplied.plotObj, Ref(plot)) << "or it could never count again";
    MoveTo(supplied, kZone + Vec3{0, 0, 2});
    EXPECT_EQ(zone.deliveredAmount[0], 1);

    const auto supplies = [&] {
        // Matches on an amount of exactly 2, so it catches both ways of adding twice: a second
        // record would make the count 2, and one record raised to 4 would make it 0.
        return std::ranges::count_if(session.currentProfile->products, [&](const std::shared_ptr<ProductData>& record) {
            return record->location == Location::QUEST && record->plotObject == &plot && record->amount == 2;
        });
    };
    zone.AddRequiredProducts();
    zone.AddRequiredProducts();
    EXPECT_EQ(supplies(), 1);
    zone.QuestEnd();
    EXPECT_EQ(supplies(), 0);
}

} // namespace
} // namespace bw
