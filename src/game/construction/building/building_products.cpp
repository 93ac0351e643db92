/*
 * Works out which delivered pieces to show, which are left over, and how much of a product is
 * still needed. The delivery steps are held as plain tasks, so the methods first narrow them to
 * their zones. Questions about pieces look at finished steps only, while the required amount looks
 * at all delivery steps and then falls back on the project.
 */
#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"

namespace bw {

RefList<ProductDeliveryTask> Building::DeliveryZones() const {
    RefList<ProductDeliveryTask> zones;
    for (const Ref<MonoTask> slot : deliveryTasks)
        if (slot)
            if (const Ref<ProductDeliveryTask> zone = ZoneOf(*slot)) zones.push_back(zone);
    return zones;
}

// Pieces already visible count towards the amount, so asking for 3 twice shows the same three.
void Building::ShowProducts(Ref<Product> prod, int amount) {
    int shown = 0;
    for (const Ref<ProductDeliveryTask> zone : DoneDeliveryZones()) {
        // The loop below reads each piece unchecked, so emptied references have to go first.
        RemoveEmpty(zone->setOfProducts);
        for (const Ref<DragableProduct> piece : zone->setOfProducts) {
            if (piece->product != prod) continue;
            piece->object().SetActive(true);
            // Even an amount of 0 shows the first.
            if (++shown >= amount) return;
        }
    }
}

RefList<DragableProduct> Building::GetUnwantedProductsList() const {
    const RefList<ProductDeliveryTask> zones = DoneDeliveryZones();
    RefList<DragableProduct> unwanted;
    for (const Ref<ProductDeliveryTask> zone : zones)
        for (const Ref<DragableProduct> piece : zone->allProducts)
            if (piece) AddUnique(unwanted, piece);
    // A piece spare in one zone may belong to the set of another, so it is tested against all
    // finished zones.
    std::erase_if(unwanted, [&](Ref<DragableProduct> piece) {
        return std::ranges::any_of(zones, [&](Ref<ProductDeliveryTask> zone) { return Contains(zone->setOfProducts, piece); });
    });
    return unwanted;
}

OrderedMap<Ref<Product>, int> Building::GetUnwantedProductsDict() const {
    OrderedMap<Ref<Product>, int> counts;
    for (const Ref<DragableProduct> piece : GetUnwantedProductsList()) ++counts[piece->product];
    return counts;
}

// The first zone that lists the product decides: 8 required and 5 delivered leave 3, and a
// finished step gives 0 without a look at later zones. A surplus comes out negative.
int Building::GetProductRequiredAmount(Ref<Product> prod) const {
    for (const Ref<MonoTask> slot : deliveryTasks) {
        const Ref<ProductDeliveryTask> zone = slot ? ZoneOf(*slot) : nullptr;
        if (!zone) continue;
        const int index = zone->GetProductIndex(prod);
        if (index < 0) continue;
        if (Contains(finishedBuildTasks, slot)) return 0;
        if (!HasIndex(zone->requiredAmount, index) || !HasIndex(zone->deliveredAmount, index)) return 0;
        return zone->requiredAmount[index] - zone->deliveredAmount[index];
    }
    // What no step delivers, such as concrete, the project as a whole needs.
    if (!prod || prod->deliverable || !project) return 0;
    return project->GetProductRequiredAmount(prod);
}

} // namespace bw
