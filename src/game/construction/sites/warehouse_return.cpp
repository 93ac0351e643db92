/*
 * Turns loose pieces on the map back into warehouse stock, keeping the scene and the profile's
 * records in step. One function collects the pieces around a point that carry no site mark; the
 * other takes a single piece, removes its map record, credits the stock and destroys the object.
 * The session's product data is updated before the records are searched and again once the piece
 * is switched off.
 */
#include "game/construction/sites/warehouse_return.h"

#include "game/construction/catalogue/product.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"
#include "game/session/records/profile.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace bw {

namespace {

// The square of 0.00001 metres, compared with a squared length to spare the root.
constexpr float kSamePlace = 1e-10f; ///< Squared metres within which a record lies where the piece does.

using Location = ProductData::ProductLocation;

/// The record of the piece on the map: the last that lies where it does.
auto MapRecordOf(std::vector<std::shared_ptr<ProductData>>& records, const DragableProduct& piece) {
    const Vec3 place = piece.transform().position();
    return std::find_if(records.rbegin(), records.rend(), [&](const std::shared_ptr<ProductData>& record) {
        return record && record->product == piece.product && record->location == Location::ON_MAP &&
               LengthSquared(record->position - place) < kSamePlace;
    });
}

// Adds to the first warehouse record of the product, or makes one. With a sell unit of 25, a stock
// of 40 becomes 65, and a missing stock starts at 25.
void CreditWarehouse(std::vector<std::shared_ptr<ProductData>>& records, Ref<Product> product) {
    const int unit = product->storeSellUnit;
    const auto stock = std::ranges::find_if(records, [&](const std::shared_ptr<ProductData>& record) {
        return record && record->product == product && record->location == Location::WAREHOUSE;
    });
    if (stock != records.end()) (*stock)->amount += unit;
    else records.push_back(std::make_shared<ProductData>(product, unit, Location::WAREHOUSE));
}

} // namespace

void ReturnToWarehouse(DragableProduct& piece) {
    if (!piece.object().activeInHierarchy()) return;
    const Ref<GameController> session = GameController::Instance();
    // Without a session, a profile or a product nothing is credited, but the piece is still
    // removed below.
    if (session && session->currentProfile && piece.product) {
        session->UpdateProfilesProductData();
        auto& records = session->currentProfile->products;
        const auto onMap = MapRecordOf(records, piece);
        // A reverse iterator's `base()` points one element further on, so it is advanced first:
        // for a match at index 2, `onMap.base()` is index 3 and `next(onMap).base()` is index 2.
        // The erase comes before the credit, whose `push_back` could invalidate the iterator.
        if (onMap != records.rend() && (*onMap)->amount <= 1) records.erase(std::next(onMap).base());
        CreditWarehouse(records, piece.product);
    }
    piece.Disconnect();
    piece.object().SetActive(false);
    piece.object().Destroy();
    if (session) session->UpdateProfilesProductData();
}

RefList<DragableProduct> UnmarkedProductsNear(Vec3 centre, float radius) {
    RefList<DragableProduct> found;
    // A piece may have several colliders, or carry them on child objects, so each hit is traced to
    // its parent piece and added once.
    for (const Ref<Collider> collider : Physics::OverlapSphere(centre, radius, layers::kProduct))
        if (const Ref<DragableProduct> piece = collider ? collider->GetInParents<DragableProduct>() : nullptr)
            if (!piece->plotObj) AddUnique(found, piece);
    return found;
}

} // namespace bw
