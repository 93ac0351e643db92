#pragma once

#include <string>

namespace bw {

class Product;

/// An amount and a price as the project panels write them: pieces in the product's unit at the piece's price, bulk
/// in tonnes at the price of a tonne, both by real division.
struct ProductAmountText {
    std::string amount, price;
};
ProductAmountText ProductAmount(const Product& product, int amount);

} // namespace bw
