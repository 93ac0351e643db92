#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"
#include "game/construction/sites/change_vehicle_layer.h"
#include "game/machines/loose/dragable_product.h"

// What the building puts back as its steps move on and as it ends. The step change needs it, so it reaches the
// delivery zones and their pieces through plain pointers only (see `ZoneOf`).
namespace bw {

RefList<ProductDeliveryTask> Building::DoneDeliveryZones() const {
    RefList<ProductDeliveryTask> zones;
    for (const Ref<MonoTask> slot : finishedBuildTasks)
        if (slot && Contains(deliveryTasks, slot))
            if (ProductDeliveryTask* const zone = ZoneOf(*slot)) zones.push_back(zone);
    return zones;
}

void Building::HideAllProducts() {
    for (const Ref<ProductDeliveryTask> done : DoneDeliveryZones()) {
        ProductDeliveryTask* const zone = done.get();
        RemoveEmpty(zone->allProducts);
        for (const Ref<DragableProduct> piece : zone->allProducts) piece->object().SetActive(false);
    }
}

void Building::UnchangeLayers() {
    if (layerChanger) layerChanger->RevertAllChanges();
}

void Building::UnchangeLayers(Ref<Vehicle> vehicle) {
    if (layerChanger) layerChanger->RevertAllChanges(vehicle);
}

void Building::ResetGroundLevel() {
    for (const Ref<MonoTask> slot : allTasks)
        if (slot && !Contains(deliveryTasks, slot)) slot->Reset();
}

} // namespace bw
