/*
 * Formats a product's amount and price, choosing between pieces and bulk by the product's
 * uncountable flag.
 */
#include "game/ui/projects/product_amount.h"

#include "game/construction/catalogue/product.h"

#include <algorithm>
#include <fmt/format.h>

namespace bw {
namespace {

/// Bulk is counted in thousandths of a tonne.
constexpr double kUnitsInTonne = 1000;

} // namespace

ProductAmountText ProductAmount(const Product& product, int amount) {
    if (!product.uncountable) return {fmt::format("{}{}", amount, product.unit), fmt::format("{}", product.coinPrice)};
    // At least 1, to keep the division defined. With storeSellUnit 50 and coinPrice 2, a tonne
    // costs 1000 / 50 * 2 = 40.
    const double unitsPerCoinPrice = std::max(product.storeSellUnit, 1);
    return {fmt::format("{}t", amount / kUnitsInTonne),
            fmt::format("{}", kUnitsInTonne / unitsPerCoinPrice * product.coinPrice)};
}

} // namespace bw
