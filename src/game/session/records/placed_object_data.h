#pragma once

#include "engine/core/containers.h"
#include "engine/core/quat.h"

#include <string>

namespace bw {

class PlotObject;
class Product;
class VehicleObject;

/// A thing's own saved state. Numbers are written as text.
using VariableMap = OrderedMap<std::string, std::string>;

/// Where something was when the game was saved. A tool's record is just this.
struct PlacedObjectData {
    Vec3 position;
    Quat rotation;
    VariableMap variables;

    bool operator==(const PlacedObjectData&) const = default;
};

/// An owned vehicle. Records are matched to vehicles by their asset.
struct VehicleData : PlacedObjectData {
    Ref<VehicleObject> vehicleObject;
    bool isOccupied = false; ///< It was the driven one.
    int exp = 0;

    VehicleData() = default;
    explicit VehicleData(Ref<VehicleObject> asset) : vehicleObject(asset) {}
    bool operator==(const VehicleData&) const = default;
};

/// A stack of one product. Only a stack on the map has a pose.
struct ProductData : PlacedObjectData {
    enum class ProductLocation { STORE = 0, WAREHOUSE = 1, ON_MAP = 2, QUEST = 3 };

    Ref<Product> product;
    int amount = 0; ///< In the product's units.
    ProductLocation location = ProductLocation::STORE;
    Ref<PlotObject> plotObject; ///< The site that the stack is bound to, if any.

    // These three are not stored.

    bool inStore = false; ///< It lies inside a store's borders.
    int deliveryPrice = 0;
    std::string storeName;

    ProductData() = default;
    explicit ProductData(Ref<Product> asset, int units = 0, ProductLocation where = ProductLocation::STORE)
        : product(asset), amount(units), location(where) {}
    bool operator==(const ProductData&) const = default;
};

} // namespace bw
