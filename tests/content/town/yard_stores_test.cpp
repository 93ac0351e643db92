#include "content/goods/product_pieces.h"
#include "content/models/products/products.h"
#include "content/town/yard_stores.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/place.h"
#include "game/machines/loose/dragable_product.h"
#include "game/layers.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "game/vehicles/places/spawn_point.h"
#include "support/engine_test.h"

#include <algorithm>

namespace bw::town {
namespace {

class YardStoresTest : public EngineTest {
protected:
    YardStoresTest() {
        DefineLayers();
        LoadCatalogue();
    }

    static const models::products::Piece& PieceOf(const Product& product) {
        const auto pieces = models::products::Pieces();
        const auto found = std::ranges::find(pieces, std::string_view(product.name), &models::products::Piece::name);
        if (found == pieces.end()) throw std::runtime_error("no piece for " + product.name);
        return *found;
    }
};

TEST_F(YardStoresTest, BundlesLieAlongTheRowOnSpotsOfTheirOwnSoThatTheForksComeAtThemFromTheYardsMiddle) {
    // The store that sells both pallets and bundles, laid out as the town lays it.
    Object& place = Object::Create("Products Store");
    AddStoreYard(place, {.store = "ProductsStore", .firstSpot = {-18, 0, 18}, .spots = 9, .bundleSpots = 3,
                         .borders = {70, 0, 60}});
    const RefList<StoreSpawnPoint> spots = place.GetAllInChildren<StoreSpawnPoint>(Inactive::Include);
    ASSERT_EQ(spots.size(), 9u);
    const Vec3 row = place.transform().right(), middle = -place.transform().forward();
    float lastEnd = -kInfinity;
    int bundleSpots = 0;
    for (const Ref<StoreSpawnPoint>& spot : spots) {
        ASSERT_FALSE(spot->products.empty());
        const bool bundles = PieceOf(*spot->products[0]).footing == models::products::Footing::Bearers;
        bundleSpots += bundles ? 1 : 0;
        float longest = 0;
        for (const Ref<Product>& product : spot->products) {
            const models::products::Piece& piece = PieceOf(*product);
            EXPECT_EQ(piece.footing == models::products::Footing::Bearers, bundles)
                << spot->object().name << " holds one kind of piece";
            longest = std::max(longest, piece.size.z);
        }
        // A piece lies with its length along the spot's z. Pallets take the forks at an end, bundles at a side: either
        // way the forks' line runs from the yard's middle.
        const Vec3 forks = bundles ? spot->transform().right() : spot->transform().forward();
        EXPECT_GT(std::abs(Dot(forks, middle)), 0.99f) << spot->object().name;
        // Each piece within its own spot's trigger, and the triggers apart, so that one piece fills one spot.
        const Ref<BoxCollider> trigger = spot->Get<BoxCollider>();
        const float along = std::abs(Dot(spot->transform().forward(), row)) > 0.5f ? trigger->size().z : trigger->size().x;
        if (bundles) {
            EXPECT_GE(along, longest) << spot->object().name;
        }
        const float at = Dot(spot->transform().position() - place.transform().position(), row);
        EXPECT_GT(at - along / 2, lastEnd) << spot->object().name << " overlaps the one before";
        EXPECT_GE(std::abs(at), kYardLane / 2) << spot->object().name << " lies in the lane that a truck comes in by";
        lastEnd = at + along / 2;
    }
    EXPECT_EQ(bundleSpots, 3);
}

TEST_F(YardStoresTest, ContractSuppliesLieOutOfTheLaneWithTheirLongSideAlongTheRow) {
    goods::RegisterProductPieces();
    // Turned, so that the yard's own axes are not the world's.
    Object& place = Object::Create("Products Store").Turned({0, 90, 0});
    AddStoreYard(place, {.store = "ProductsStore", .firstSpot = {-18, 0, 18}, .spots = 9, .bundleSpots = 3,
                         .contractSpots = 6, .borders = {70, 0, 60}});
    Place& yard = *place.GetInChildren<Place>(Inactive::Include);
    ASSERT_EQ(yard.spawnPoints.size(), 6u);
    const Vec3 row = place.transform().right();
    float last = -kInfinity;
    for (const Ref<SpawnPoint>& spot : yard.spawnPoints) {
        const float at = Dot(spot->transform().position() - place.transform().position(), row);
        EXPECT_GE(std::abs(at), kYardLane / 2 - 1e-3f)
            << spot->object().name << " lies in the lane that a truck comes in by";
        EXPECT_GT(at, last) << spot->object().name;
        last = at;
    }
    // The forks go in across a piece, under a pallet's deck or between a bundle's bearers: with its long side along the
    // row, each is entered from the yard's middle and not from its neighbours.
    for (const char* name : {"Bricks", "RoofTiles", "RoofBeams", "Timber"}) {
        SCOPED_TRACE(name);
        Product& product = *Resources::Load<Product>(std::string(Product::kTemplateFolder) + name);
        ASSERT_EQ(yard.SpawnQuestProduct(1, product, nullptr), 1);
        Ref<DragableProduct> piece;
        for (const Ref<DragableProduct>& made : FindAll<DragableProduct>())
            if (made->product == &product) piece = made;
        ASSERT_TRUE(piece);
        const Transform& frame = piece->transform();
        const Vec3 longSide = piece->packingSize.y > piece->packingSize.x ? frame.forward() : frame.right();
        EXPECT_GT(std::abs(Dot(longSide, row)), 0.99f);
        piece->object().DestroyNow();
    }
}

} // namespace
} // namespace bw::town
