#pragma once

#include "../../construction/building/building_fixture.h"
#include "engine/scene/template.h"
#include "game/hud/notifications/notification_types.h"
#include "game/session/records/placed_object_data.h"

namespace bw {

class DragableProduct;
class Product;
class ProductsStore;
class UIDeliveryPlace;
class UIStore;

/// A company with coins, a store that sells bricks, and the store panel with its delivery panel, wired as a screen
/// wires them. Houses on lots each still need some pallets of bricks.
class StoreTest : public BuildingTest {
protected:
    StoreTest();

    /// A started house that needs that many pallets.
    Plot& HouseNeeding(int pallets);
    /// A pallet lying on the store's yard, and the company's record of it.
    std::pair<Ref<DragableProduct>, std::shared_ptr<ProductData>> PalletOnYard();
    std::shared_ptr<ProductData> Stack(int amount, ProductData::ProductLocation where);
    /// The stack's amount of that product at that place, 0 for none.
    int Held(ProductData::ProductLocation where) const;
    static bool Notified(NotificationTypes type);

    int& coins() { return session.currentProfile->profileData.coins; }

    Product& bricks;
    ProductsStore& store;
    ProductsStore& own;
    UIStore& panel;
    UIDeliveryPlace& delivery;

private:
    int houses_ = 0;
};

} // namespace bw
