#pragma once

#include "engine/core/ref.h"
#include "game/session/records/placed_object_data.h"

#include <cstdint>
#include <memory>
#include <string>

// What the store and delivery panels share: prices in sell units, the company's stacks, and the pieces on the yards.
namespace bw {

class DragableProduct;
class Product;
struct Profile;

namespace store_stock {

/// Whole sell units in an amount of the product's own units; the remainder buys nothing.
int SellUnits(const Product& product, std::int64_t amount);
/// The translated name of a store, or of the warehouse.
std::string StoreTitle(std::string_view storeName);
std::string ProductTitle(const Product& product);

/// The last stack of the product at that place, or the first one, as the screens look them up.
std::shared_ptr<ProductData> FindStack(Profile& profile, Ref<Product> product, ProductData::ProductLocation where,
                                       bool last);
/// That stack, or a new empty one at the end of the company's list.
std::shared_ptr<ProductData> FindOrAddStack(Profile& profile, Ref<Product> product, ProductData::ProductLocation where,
                                            bool last);

/// A stack that stands for one piece lying on a store's yard.
bool IsPieceOnYard(const ProductData& stack);
/// The yard's piece that such a stack stands for: of its product, nearest to where it was seen. None once it has been
/// carried off the yard.
Ref<DragableProduct> FindPieceOnYard(const ProductData& stack);
/// Takes a piece out of the world: off whatever holds it, lifted `lift` metres clear of its spot so that the yard can
/// fill the spot at once, and destroyed a moment later.
void TakeOutOfWorld(DragableProduct& piece, float lift);

} // namespace store_stock
} // namespace bw
