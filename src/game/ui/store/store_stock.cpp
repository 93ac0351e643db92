/*
 * Backs the selling and delivery of stacks: it counts sell units, looks stacks up in the profile,
 * and matches a yard stack to a loose piece of the session. That match goes by product and
 * position, and TakeOutOfWorld can then remove the piece found. The stack's own amount is left to
 * the caller.
 */
#include "game/ui/store/store_stock.h"

#include "engine/platform/localization.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"

#include <limits>

namespace bw::store_stock {
namespace {

// A sold or delivered piece vanishes after this, so that the lift is seen to have freed its spot first.
constexpr float kVanishSeconds = 0.2f;

} // namespace

int SellUnits(const Product& product, std::int64_t amount) {
    // A unit of zero or less would break the division, so it counts as nothing to sell. Otherwise
    // an amount of 250 with a unit of 100 gives 2.
    if (product.storeSellUnit <= 0) return 0;
    const std::int64_t units = amount / product.storeSellUnit;
    return int(std::clamp<std::int64_t>(units, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string StoreTitle(std::string_view storeName) { return Localization::TranslateName("PRODUCTS_STORE_", storeName); }

std::string ProductTitle(const Product& product) {
    return Localization::TranslateName("STORE_PRODUCT_", product.productName);
}

std::shared_ptr<ProductData> FindStack(Profile& profile, Ref<Product> product, ProductData::ProductLocation where,
                                       bool last) {
    std::shared_ptr<ProductData> found;
    for (const std::shared_ptr<ProductData>& record : profile.products) {
        if (!record || record->product != product || record->location != where) continue;
        found = record;
        // With `last` the walk goes on, and a later match replaces the earlier one.
        if (!last) break;
    }
    return found;
}

std::shared_ptr<ProductData> FindOrAddStack(Profile& profile, Ref<Product> product, ProductData::ProductLocation where,
                                            bool last) {
    if (std::shared_ptr<ProductData> found = FindStack(profile, product, where, last)) return found;
    return profile.products.emplace_back(std::make_shared<ProductData>(product, 0, where));
}

bool IsPieceOnYard(const ProductData& stack) {
    return stack.location == ProductData::ProductLocation::ON_MAP && stack.inStore;
}

Ref<DragableProduct> FindPieceOnYard(const ProductData& stack) {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return nullptr;
    Ref<DragableProduct> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<DragableProduct> piece : session->productsList) {
        if (!piece || !piece->isInStoreBorders || piece->product != stack.product) continue;
        const float distance = Distance(piece->transform().position(), stack.position);
        // Starting from infinity, the first candidate is accepted; on equal distances the earlier
        // one in the list stays.
        if (distance < best) {
            best = distance;
            nearest = piece;
        }
    }
    return nearest;
}

void TakeOutOfWorld(DragableProduct& piece, float lift) {
    piece.Disconnect();
    piece.transform().SetPosition(piece.transform().position() + Vec3{0, lift, 0});
    // Off the list at once, although the object lives on for kVanishSeconds: FindPieceOnYard must
    // not pick the same piece again in that time.
    if (const Ref<GameController> session = GameController::Instance()) RemoveFirst(session->productsList, Ref(piece));
    piece.object().DestroyAfter(kVanishSeconds);
}

} // namespace bw::store_stock
