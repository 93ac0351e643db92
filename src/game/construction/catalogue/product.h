#pragma once

#include "game/construction/catalogue/inapp.h"

namespace bw {

/// A building material, sold in pieces or in bulk. It lives under "Products/".
class Product : public Inapp {
public:
    enum class Factories { None = 0, CementFactory = 1, WoodFactory = 2, DirtFactory = 4 };

    /// A piece's template shares the product's own path.
    static constexpr std::string_view kTemplateFolder = "Products/";

    Factories factories = Factories::None;
    std::string productName;  ///< Forms the terms "STORE_PRODUCT_…".
    int deliveryPrice = 0;    ///< Coins for each delivered piece.
    bool uncountable = false; ///< Bulk, shown in tonnes.
    std::string unit;         ///< Shown after an amount of pieces.
    std::string iconAtlasName;
    std::string iconName;
    float productWeightPerUnit = 1; ///< As bulk cargo.
    int storeSellUnit = 1;          ///< The units sold for one `coinPrice`: 1 for pieces, which count one by one.
    /// A site asks for it through its delivery steps. If not, as for concrete, the need comes from the project.
    bool deliverable = true;

    /// One piece in the world; empty when no template has that path.
    Template GetTemplate() const;

    std::unique_ptr<Inapp> Clone() const override { return std::make_unique<Product>(*this); }
};

/// What one store sells.
class ProductsStore : public Asset {
public:
    std::string storeName; ///< Forms the terms "PRODUCTS_STORE_…".
    std::string storeIconAtlas;
    std::string storeIcon;
    std::string descriptionText;
    RefList<Product> products;
    bool userProducts = false; ///< The entry that lists the player's own stock.
    int deliveryPrice = 0;     ///< The fixed part of a delivery's charge.
};

class StoresList : public Asset {
public:
    static constexpr std::string_view kPath = "StoresList";

    RefList<ProductsStore> allStores;
};

} // namespace bw
