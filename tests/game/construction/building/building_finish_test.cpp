#include "building_fixture.h"

#include "game/construction/catalogue/product.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

class BuildingFinishTest : public BuildingTest {
protected:
    BuildingFinishTest() : bricks(Resources::Add<Product>("Products/Bricks")) {
        bricks.storeSellUnit = 1;
        session.vehiclesMask = layers::kProduct;
    }

    /// A pallet lying at `offset` from the lot, of no site unless one is given.
    Ref<DragableProduct> Pallet(Plot& lot, Vec3 offset, Ref<PlotObject> site = nullptr) {
        Object& pallet = Object::Create("Pallet").At(lot.transform().position() + offset).OnLayer(layers::kProduct);
        pallet.SetActive(false);
        pallet.Add<Rigidbody>(500).useGravity = false;
        pallet.Add<BoxCollider>();
        auto& piece = pallet.Add<DragableProduct>();
        piece.product = bricks;
        piece.plotObj = site;
        pallet.SetActive(true);
        return piece;
    }

    int InWarehouse() const {
        int amount = 0;
        for (const auto& record : session.currentProfile->products)
            if (record->product == &bricks && record->location == Location::WAREHOUSE) amount += record->amount;
        return amount;
    }

    Product& bricks;
};

TEST_F(BuildingFinishTest, TheFinishSendsNearbyPiecesOfNoSiteToTheWarehouseOnceAndLeavesTheRest) {
    BuildingProject& project = MakeProject({{"Roof"}}, {{100, {"Roof"}}});
    Plot& lot = StartOn(project);
    // The lot's own trigger sees the pieces too as it is cleared.
    lot.object().Add<BoxCollider>(Vec3{40, 20, 40}).SetTrigger(true);
    const Ref<DragableProduct> spare = Pallet(lot, {5, 0, 0});
    const Ref<DragableProduct> owned = Pallet(lot, {-5, 0, 0}, lot.plotObj);
    const Ref<DragableProduct> far = Pallet(lot, {60, 0, 0});
    Tick();

    Report(*lot.building, 1);

    EXPECT_TRUE(lot.finished);
    EXPECT_FALSE(spare);
    EXPECT_TRUE(owned && far);
    EXPECT_EQ(InWarehouse(), 1);
}

} // namespace
} // namespace bw
