/*
 * Chooses the transform to head for by walking the session's vehicles: one to get into, the yard
 * to load at, or the site to unload at. Loading and unloading are told apart by whether a carried
 * piece is of a product in this zone's list. The contract's supply is kept as records in the
 * current profile: `AddRequiredProducts` adds them and `QuestEnd` erases them, and both recognise
 * them through `IsSupplyOf`, so a change to that test affects both.
 */
#include "game/construction/tasks/product_delivery_task.h"

#include "game/construction/building/building.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/stores/place.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/loose/dragable_product.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/vehicles/cargo_vehicle.h"

// Where the player is sent during a delivery, and the materials that a contract supplies.
namespace bw {

namespace {

using Location = ProductData::ProductLocation;

// The location alone is not enough, as the supply of another contract has the same one; the plot
// tells them apart.
bool IsSupplyOf(const ProductData& record, Ref<PlotObject> plot) {
    return record.location == Location::QUEST && record.plotObject == plot;
}

} // namespace

bool ProductDeliveryTask::TakesPiece(Ref<DragableObject> thing) const {
    // Anything that is not a product gives null here and is refused. Only the kind of product
    // matters, not whether the zone still needs more of it.
    const Ref<DragableProduct> piece = thing.As<DragableProduct>();
    return piece && GetProductIndex(piece->product) >= 0;
}

bool ProductDeliveryTask::CarriesWanted(ConnectingVehicle& vehicle) const {
    RefList<CargoContainer> beds = vehicle.GetAllInChildren<CargoContainer>(Inactive::Include);
    // A tractor's bed is on its trailer, which is not below it.
    if (const Ref<SemiTractor> tractor = Ref(vehicle).As<SemiTractor>(); tractor && tractor->conector)
        if (const Ref<CargoContainer> towed = tractor->conector->cargoContainer) AddUnique(beds, towed);
    return std::ranges::any_of(beds, [&](Ref<CargoContainer> bed) {
        return std::ranges::any_of(bed->cargoDragableObj, [&](Ref<DragableObject> thing) { return TakesPiece(thing); });
    });
}

// The driven carrier can settle the answer at once, while the others only suggest one. With
// required trucks A and B parked, in that order, the target is B, as the last one overwrites the
// earlier. If the player drives a required carrier C with nothing connected and no wanted piece in
// its beds, the answer is the yard, wherever C stands in the list.
Ref<Transform> ProductDeliveryTask::GetQuestTarget() {
    FindOwners();
    const Ref<GameController> session = GameController::Instance();
    if (!session) return BuildingTask::GetQuestTarget();
    const Ref<Transform> site = build ? build->transform() : transform();
    Ref<Transform> target = transform();
    for (const Ref<Vehicle> vehicle : RefList<Vehicle>(session->vehiclesList)) {
        if (!vehicle || !IsRequiredVehicle(*vehicle)) continue;
        const bool driven = vehicle == session->currentVehicle;
        if (const Ref<ConnectingVehicle> carrier = vehicle.As<ConnectingVehicle>()) {
            // A tractor without a bed behind it can bring nothing.
            if (const Ref<SemiTractor> tractor = carrier.As<SemiTractor>();
                tractor && (!tractor->conector || !tractor->conector->cargoContainer))
                continue;
            if (!driven) {
                target = vehicle->transform();
            } else if (carrier->connectedObjects.empty()) {
                // Nothing is connected, so the beds decide: a wanted piece in one means unloading
                // at the site, otherwise the trip goes to the yard.
                return CarriesWanted(*carrier) ? site : Ref<Transform>(GetStoreTransform());
            } else if (std::ranges::any_of(carrier->connectedObjects,
                                           [&](Ref<DragableObject> thing) { return TakesPiece(thing); })) {
                // A wanted piece is connected to the carrier itself, so its beds need no look.
                return site;
            }
        }
        if (!driven && vehicle.As<CargoVehicle>()) target = vehicle->transform();
    }
    return target ? target : BuildingTask::GetQuestTarget();
}

Transform& ProductDeliveryTask::GetStoreTransform() const {
    // An unset `store` matches no yard, so it is not paired with a yard that has none either.
    if (const Ref<GameController> session = GameController::Instance())
        for (const Ref<Place> yard : session->stores)
            if (yard && store && yard->productsStore == store) return yard->transform();
    return transform();
}

void ProductDeliveryTask::AddRequiredProducts() {
    FindOwners();
    const Ref<QuestArea> contract = build && build->area ? build->area.As<QuestArea>() : nullptr;
    const Ref<GameController> session = GameController::Instance();
    // Only a contract site that asks for it gets a supply, and not one whose data was loaded.
    if (!spawnInStore || !contract || contract->loadedData || !session || !session->currentProfile) return;
    auto& records = session->currentProfile->products;
    for (std::size_t i = 0; i < products.size(); ++i) {
        const Ref<Product> product = products[i];
        // Makes a repeated call harmless: if 12 pieces are required, the first call adds a record
        // of 12, and the second finds it and adds nothing.
        const bool listed = std::ranges::any_of(records, [&](const std::shared_ptr<ProductData>& record) {
            return record && record->product == product && IsSupplyOf(*record, contract->plotObj);
        });
        if (listed) continue;
        auto supply = std::make_shared<ProductData>(product, requiredAmount[i], Location::QUEST);
        // Without this mark neither the check above nor `QuestEnd` would find the record again.
        supply->plotObject = contract->plotObj;
        records.push_back(std::move(supply));
    }
}

void ProductDeliveryTask::QuestEnd() {
    FindOwners();
    const Ref<QuestArea> contract = build && build->area ? build->area.As<QuestArea>() : nullptr;
    const Ref<GameController> session = GameController::Instance();
    if (!contract || !session || !session->currentProfile) return;
    // Takes out only the products of this zone, so the contract's records for other products stay.
    // `spawnInStore` plays no part here.
    std::erase_if(session->currentProfile->products, [&](const std::shared_ptr<ProductData>& record) {
        return record && IsSupplyOf(*record, contract->plotObj) && GetProductIndex(record->product) >= 0;
    });
}

} // namespace bw
