/*
 * Checks that the company's product records and the pieces lying in the world stay in step.
 * Records are written straight into the profile, pieces come from a template made by the fixture,
 * and the session then restores, rebuilds or moves them. Where a record lies decides its fate:
 * those on the map stand for real pieces, while contract, store and warehouse stacks exist as
 * records alone.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"
#include "session_fixture.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

class ProductRecordsTest : public SessionTest {
protected:
    ProductRecordsTest() : bricks(Resources::Add<Product>("Products/Bricks")) {
        bricks.name = "Bricks";
        bricks.storeSellUnit = 1;
        // The builder refers to the fixture through `this`, so pieces may be instantiated only
        // while the fixture lives.
        Resources::AddTemplate("Products/Bricks", [this](Object& root) {
            root.Add<Rigidbody>();
            root.Add<BoxCollider>();
            root.Add<DragableProduct>().product = bricks;
        });
    }

    // Hands back the shared record itself, so a test can later tell by identity which one
    // survived.
    std::shared_ptr<ProductData> Stack(Location location, int amount, Vec3 position = {}) {
        auto record = std::make_shared<ProductData>(bricks, amount, location);
        record->position = position;
        company->products.push_back(record);
        return record;
    }

    int CountOf(Location location) const {
        return int(std::ranges::count_if(company->products, [&](auto& r) { return r->location == location; }));
    }

    Product& bricks;
    Profile* company = &PlayNewCompany();
};

TEST_F(ProductRecordsTest, OnlyPiecesOnTheMapAreRestoredAndAContractsPendingDeliveryStaysARecord) {
    company->lastSaveID = 2;
    Stack(Location::ON_MAP, 1, {4357, 56, 2517});
    Stack(Location::QUEST, 4);
    Stack(Location::WAREHOUSE, 2);
    session.Init();

    EXPECT_EQ(Count(FindAll<DragableProduct>()), 1);
    ASSERT_TRUE(session.SaveGame());
    // Still one: the save must not list the restored piece beside the record that it came from.
    EXPECT_EQ(CountOf(Location::ON_MAP), 1);
    EXPECT_EQ(CountOf(Location::QUEST), 1);
    EXPECT_EQ(CountOf(Location::WAREHOUSE), 1);
}

TEST_F(ProductRecordsTest, ARebuildWritesThePiecesAsTheyLieAndDropsEmptyStacks) {
    Stack(Location::WAREHOUSE, 0);
    Stack(Location::STORE, 3);
    Stack(Location::ON_MAP, 1, {4000, 56, 2000}); // A piece that is gone.
    // A piece in the world lists itself with the session.
    Resources::LoadTemplate("Products/Bricks").Instantiate(Pose{{4357, 56, 2517}, Quat{}});

    // Three records go in and two come out. The empty warehouse stack and the map record without a
    // piece are dropped, the real piece gets a record with its own position, and the store stack
    // is kept behind it.
    session.UpdateProfilesProductData();
    ASSERT_EQ(company->products.size(), 2u);
    EXPECT_EQ(company->products[0]->location, Location::ON_MAP);
    EXPECT_EQ(company->products[0]->position, (Vec3{4357, 56, 2517}));
    EXPECT_EQ(company->products[1]->location, Location::STORE);
}

TEST_F(ProductRecordsTest, APieceTakenIntoTheWarehouseTakesTheRecordNearestToIt) {
    Stack(Location::ON_MAP, 1, {4357, 56, 2517});
    const auto far = Stack(Location::ON_MAP, 1, {4457, 56, 2517});
    // The piece lies 1 m from the first record and 99 m from `far`, so the first is used up. What
    // remains is `far` itself, followed by a new warehouse stack of 1.
    Object& piece = Resources::LoadTemplate("Products/Bricks").Instantiate(Pose{{4358, 56, 2517}, Quat{}});
    session.AddProductToWarehouse(*piece.Get<DragableProduct>());

    ASSERT_EQ(company->products.size(), 2u);
    EXPECT_EQ(company->products[0], far);
    EXPECT_EQ(company->products[1]->location, Location::WAREHOUSE);
    EXPECT_EQ(company->products[1]->amount, 1);
}

} // namespace
} // namespace bw
