/*
 * Fills products, stores and the list of stores, and holds a product to the rules on its sell
 * unit. Stores refer to products and the list refers to stores, so the assets must exist first,
 * while `Check` needs a product that has already been read.
 */
#include "game/construction/catalogue/catalogue_reading.h"

namespace bw::CatalogueReading {

void Read(Product& product, const DataTable& table) {
    ReadInapp(product, table);
    using enum Product::Factories;
    // This takes a single name, not an array as `FlagsOf` does, so a product has one factory at
    // most.
    if (table.Has("factories"))
        product.factories = table["factories"].OneOf<Product::Factories>({{"None", None},
                                                                          {"CementFactory", CementFactory},
                                                                          {"WoodFactory", WoodFactory},
                                                                          {"DirtFactory", DirtFactory}});
    product.productName = table.Get<std::string>("productName");
    table.Read("deliveryPrice", product.deliveryPrice);
    table.Read("uncountable", product.uncountable);
    table.Read("unit", product.unit);
    table.Read("iconAtlasName", product.iconAtlasName);
    table.Read("iconName", product.iconName);
    table.Read("productWeightPerUnit", product.productWeightPerUnit);
    table.Read("storeSellUnit", product.storeSellUnit);
    table.Read("deliverable", product.deliverable);
}

void Read(ProductsStore& store, const DataTable& table) {
    store.storeName = table.Get<std::string>("storeName");
    table.Read("storeIconAtlas", store.storeIconAtlas);
    table.Read("storeIcon", store.storeIcon);
    table.Read("descriptionText", store.descriptionText);
    // A store may leave its products out and then starts with an empty list; a name that is no
    // product still stops the load.
    if (table.Has("products")) store.products = ReferAll<Product>(table["products"], Folders::kProducts);
    table.Read("userProducts", store.userProducts);
    table.Read("deliveryPrice", store.deliveryPrice);
}

void Read(StoresList& stores, const DataTable& table) {
    stores.allStores = ReferAll<ProductsStore>(table["allStores"], Folders::kStores);
}

void Check(const Product& product, const DataTable& table) {
    // A yard lays out one object for each unit of a stack, while a sale counts in sell units: for a piece the two
    // must agree, or stock is made or lost on every sale.
    if (product.storeSellUnit < 1) table["storeSellUnit"].Fail("must be at least 1");
    // Bulk may use a larger unit: 5 passes for an uncountable product and fails for a piece, while
    // 0 has already failed above for both.
    if (!product.uncountable && product.storeSellUnit != 1)
        table["storeSellUnit"].Fail("a product sold in pieces is sold one piece at a time: make it 1");
}

} // namespace bw::CatalogueReading
