// The company's warehouse: its stock is kept in the product records located there.
#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

using Location = ProductData::ProductLocation;

// Null entries match nothing, so the searches below can run over the list without testing each
// record first.
bool IsStackOf(const std::shared_ptr<ProductData>& record, Ref<Product> product, Location location) {
    return record && record->product == product && record->location == location;
}

} // namespace

// Adds to the first warehouse stack of the product, or starts one: 5 in stock and an amount of 3
// leave 8, and with no stack a record of 3 is appended. Without a current profile nothing happens.
void GameController::AddProductToWarehouse(Product& product, int amount) {
    if (!currentProfile) return;
    auto& records = currentProfile->products;
    const auto stock =
        std::ranges::find_if(records, [&](auto& r) { return IsStackOf(r, product, Location::WAREHOUSE); });
    if (stock != records.end()) (*stock)->amount += amount;
    else records.push_back(std::make_shared<ProductData>(product, amount, Location::WAREHOUSE));
}

// Turns a loose piece into one unit of stock. Its saved map record goes first, then the stock
// rises by one and the object is destroyed. The stock rises even when no map record was found.
void GameController::AddProductToWarehouse(DragableProduct& piece) {
    if (!currentProfile || !piece.product) return;
    auto& records = currentProfile->products;
    const Vec3 position = piece.transform().position();

    // The piece's own record is the one saved nearest to where it lies.
    auto nearest = records.end();
    float nearestDistance = kInfinity;
    for (auto record = records.begin(); record != records.end(); ++record)
        if (IsStackOf(*record, piece.product, Location::ON_MAP))
            if (const float d = Distance((*record)->position, position); d < nearestDistance) {
                // The comparison is strict, so of two records equally far away the earlier one
                // stays chosen.
                nearest = record;
                nearestDistance = d;
            }
    if (nearest != records.end()) records.erase(nearest);
    RemoveFirst(productsList, Ref(piece));

    // This search starts only after the erase, which invalidates iterators into the list. It runs
    // from the back, so the last matching stack grows, while the other overload feeds the first.
    const auto stock = std::find_if(records.rbegin(), records.rend(),
                                    [&](auto& r) { return IsStackOf(r, piece.product, Location::WAREHOUSE); });
    if (stock != records.rend()) (*stock)->amount += 1;
    else records.push_back(std::make_shared<ProductData>(piece.product, 1, Location::WAREHOUSE));
    piece.object().Destroy();
}

} // namespace bw
