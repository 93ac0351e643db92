#include "game/construction/building/building.h"

#include "game/construction/building/delivery_zone.h"

// The services that bought pieces take on their way to the site. Each is the delivery zone's work.
namespace bw {

void Building::SpawnProducts(Ref<Product> product, int amount) {
    // A product listed by two zones, or twice by one, is spawned for each entry.
    for (const Ref<ProductDeliveryTask> zone : DeliveryZones())
        for (const Ref<Product> listed : zone->products)
            if (listed == product) zone->SpawnObjects(product, amount);
}

Vec3 Building::GetProductSpawnPoint(Ref<Product> prod) const {
    for (const Ref<ProductDeliveryTask> zone : DeliveryZones())
        if (Contains(zone->products, prod)) return zone->GetSpawnPoint(prod);
    return {};
}

void Building::DestroyResources(Ref<Product> product, int amount) {
    for (const Ref<ProductDeliveryTask> zone : DeliveryZones())
        for (const Ref<Product> listed : zone->products)
            if (listed == product) zone->DestroyProduct(product, amount);
}

} // namespace bw
