#include "driver/operator/delivery.h"
#include "driver/operator/operator.h"
#include "driver/operator/store_hands.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/product_delivery_task.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

constexpr float kSettleSeconds = 20; ///< For sent pieces to be laid out in the zone and counted.

/// The product's units that the zone still lacks.
int Missing(const ProductDeliveryTask& zone, int index) {
    const auto at = std::size_t(index);
    if (at >= zone.requiredAmount.size() || at >= zone.deliveredAmount.size()) return 0;
    return std::max(0, zone.requiredAmount[at] - zone.deliveredAmount[at]);
}

bool AllDelivered(const ProductDeliveryTask& zone) {
    for (int i = 0; i < Count(zone.products); ++i)
        if (Missing(zone, i) > 0) return false;
    return true;
}

const ProductsStore& StoreOf(const ProductDeliveryTask& zone) {
    const Ref<ProductsStore> store = zone.taskAsset && zone.taskAsset->productSource ? zone.taskAsset->productSource
                                                                                     : zone.store;
    if (!store) throw CommandError("the delivery names no store");
    return *store;
}

const OnMapArea& SiteOf(const ProductDeliveryTask& zone) {
    const Ref<OnMapArea> site = zone.GetInParents<OnMapArea>(Inactive::Include);
    return site ? *site : TrackedSite();
}

void PlayDelivery(Operator& op, Building& building) {
    const Ref<ProductDeliveryTask> zone = building.CurrentWork().As<ProductDeliveryTask>();
    if (!zone) throw CommandError("the step has no delivery zone");
    DeliverPaid(op, *zone);
}

} // namespace

void DeliverPaid(Operator& op, ProductDeliveryTask& zone) {
    const Ref<ProductDeliveryTask> watched = zone;
    StoreHands store(op);
    for (int i = 0; i < Count(zone.products); ++i)
        if (const int missing = Missing(zone, i); missing > 0 && zone.products[std::size_t(i)])
            store.BuyDelivered(StoreOf(zone), *zone.products[std::size_t(i)], missing, SiteOf(zone));
    op.Doing("waiting for the delivered pieces to be counted");
    if (!op.WaitUntil([&] { return !watched || AllDelivered(*watched); }, kSettleSeconds))
        throw CommandError("the delivered pieces were not all counted");
}

StepPlayer DeliveryPlayer() { return PlayDelivery; }

} // namespace bw::driver
