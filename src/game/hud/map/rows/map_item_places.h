#pragma once

#include "game/hud/map/rows/map_item.h"

// The rows that are built once.
namespace bw {

class ProductsStore;

class MapItemBase : public MapItem {
public:
    void Build() override;
};

class MapItemStore : public MapItem {
public:
    Ref<Button> goToStoreButton;
    Ref<Object> amountContainer;
    Ref<ProductsStore> store;

    void Build() override;
    void OpenStore();

private:
    void OnCreate() override;
};

/// The row of a product that lies in the town.
class MapItemProduct : public MapItem {
public:
    void Build() override;
};

/// The row of a building element.
class MapItemSnappable : public MapItem {
public:
    void Build() override;
};

} // namespace bw
