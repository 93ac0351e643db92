#include "content/town/yard_stores.h"

#include "content/screens/map/map_icons.h"
#include "content/models/products/products.h"
#include "content/town/layout.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/construction/stores/place.h"
#include "game/construction/stores/store_borders.h"
#include "game/hud/map/map_icon_point.h"
#include "game/vehicles/places/spawn_point.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>

namespace bw::town {
namespace {

constexpr float kSpotSpacing = 4; ///< Metres between spots: a bundle is 1.1 m wide and its forks need room.
/// A spot's trigger. It ends below 2.5 m, for a sale lifts the piece 3 m to free the spot at once, and starts above
/// the ground, which would otherwise fill it.
constexpr Vec3 kSpotSize{3, 2, 5};
constexpr float kSpotFloor = 0.2f;
constexpr float kBordersHeight = 6;
constexpr int kStoreIconPriority = 3; ///< Listed after the base.
constexpr float kParkLift = 0.3f; ///< Metres above the ground at which a vehicle is put, to settle on its wheels.

/// Bundles lie turned, their length along the row: on bearers, they take the forks from the side, which then faces the
/// yard's open middle as a pallet's end does. Their spots lie wider apart, for the longest bundle.
constexpr float kBundleSpacing = 5;
constexpr Vec3 kBundleSpotSize{3, 2, 4.6f}; ///< In the spot's own frame, whose z lies along the row.

/// How far a spot of a row along x that would lie at `at` moves on, with those after it, so that the row leaves the lane
/// down the yard's middle free and goes on beyond it.
float PastTheLane(float at) { return std::abs(at) < kYardLane / 2 ? kYardLane / 2 - at : 0; }

Object& Spot(Object& root, std::string name, Vec3 at, Vec3 size = kSpotSize) {
    Object& spot = root.Child(std::move(name)).At(at);
    spot.Add<BoxCollider>(size, Vec3{0, kSpotFloor + size.y / 2, 0}).SetTrigger(true);
    return spot;
}

bool IsBundle(const Product& product) {
    return std::ranges::any_of(models::products::Pieces(), [&](const models::products::Piece& piece) {
        return piece.name == product.name && piece.footing == models::products::Footing::Bearers;
    });
}

/// The yard's own vehicle, standing on the ground; none when the catalogue lacks it.
Ref<Vehicle> Rental(Object& place, const StoreYard& yard) {
    if (yard.rental.empty()) return nullptr;
    const Ref<VehicleObject> asset =
        Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append(yard.rental));
    const Template model = asset ? asset->GetTemplate() : Template{};
    if (!model) return nullptr;
    Vec3 at = place.transform().TransformPoint(yard.rentalAt);
    at.y = kGroundHeight + kParkLift;
    const Ref<Vehicle> vehicle =
        model.Instantiate(Pose{at, place.transform().rotation()}, &place).GetInChildren<Vehicle>(Inactive::Include);
    if (!vehicle) return nullptr;
    vehicle->vehicleObject = asset;
    // Lent only while something waits in the yard: the borders make it available then.
    vehicle->isAvailable = false;
    return vehicle;
}

/// What a kit names as the yard where it waits: that of the catalogue's store.
GameController::Spawnpoints PointOf(std::string_view store) {
    using Point = GameController::Spawnpoints;
    return store == "ProductsStore" ? Point::COMMON_STORE
           : store == "GravelPit"   ? Point::GRAVEL_PIT
           : store == "Sawmill"     ? Point::SAWMILL
                                    : Point::CUSTOM_POINT;
}

} // namespace

void AddStoreYard(Object& place, const StoreYard& yard) {
    Object& root = place.Child("Yard");
    root.SetActive(false);
    auto& store = root.Add<bw::Place>();
    store.point = PointOf(yard.store);
    store.productsStore = Resources::Load<ProductsStore>(std::string(Folders::kStores) + std::string(yard.store));
    const RefList<Product> sold = store.productsStore ? store.productsStore->products : RefList<Product>{};
    RefList<Product> pallets, bundles;
    for (const Ref<Product>& product : sold) (product && IsBundle(*product) ? bundles : pallets).push_back(product);
    // The pallets' spots first along the row, then the bundles', each kind on its own.
    const int firstBundle = bundles.empty() ? yard.spots : pallets.empty() ? 0 : yard.spots - yard.bundleSpots;
    float x = 0;
    for (int i = 0; i < yard.spots; ++i) {
        const bool bundle = i >= firstBundle;
        if (i > 0) x += i > firstBundle ? kBundleSpacing : bundle ? (kSpotSpacing + kBundleSpacing) / 2 : kSpotSpacing;
        x += PastTheLane(yard.firstSpot.x + x);
        Object& spot = Spot(root, "Spot " + std::to_string(i + 1), yard.firstSpot + Vec3{x, 0, 0},
                            bundle ? kBundleSpotSize : kSpotSize);
        if (bundle) spot.transform().SetLocalRotation(Quat::Yaw(90));
        spot.Add<StoreSpawnPoint>().products = bundle ? bundles : pallets;
    }
    // Contract supplies lie in a row of their own behind the store's, so that the two never take each other's room.
    x = 0;
    for (int i = 0; i < yard.contractSpots; ++i) {
        if (i > 0) x += kSpotSpacing;
        x += PastTheLane(yard.firstSpot.x + x);
        store.spawnPoints.push_back(
            Spot(root, "Supply " + std::to_string(i + 1), yard.firstSpot + Vec3{x, 0, -kSpotSize.z - 2})
                .Add<SpawnPoint>());
    }
    Object& borders = root.Child("Borders");
    borders.Add<BoxCollider>(Vec3{yard.borders.x, kBordersHeight, yard.borders.z}, Vec3{0, kBordersHeight / 2, 0})
        .SetTrigger(true);
    borders.Add<StoreBorders>().rentalVehicle = Rental(place, yard);
    // On the map, from which the player opens the store.
    screens::AddMapIcon(root, MapIconPoint::MapIconType::STORE, {.priority = kStoreIconPriority, .markers = false}).store =
        store;
    root.SetActive(true);
}

/// Dirt is counted in the pit's units, some 350 to a cubic metre: a full dump truck carries 7,000 and a house's cellar
/// gives about 7,500. At 0.05 a full truck earns 350 coins and a cellar some 400 on top of the haul step's 1,500, so
/// hauling pays a little more than leaving the heaps; yet a truck would have to tip 27 full loads to earn its own price,
/// and only pits that the company is paid to dig give dirt, so the dump never pays for digging for its own sake.
constexpr float kDumpCoinsPerUnit = 0.05f;

void AddDirtDump(Object& heap) {
    auto& dump = heap.Add<DirtFactory>();
    const Ref<Product> dirt = Resources::Load<Product>(std::string(Folders::kProducts) + "Dirt");
    if (!dirt) return;
    dump.product = {dirt};
    // At the catalogue's price a single truckload would pay more than the truck costs; the haul step pays for the
    // work, and the dump adds a little for each load.
    dump.exchangeRate = kDumpCoinsPerUnit;
}

} // namespace bw::town
