#include "game/construction/stores/place.h"

#include "game/construction/catalogue/product.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/records/profile.h"
#include "game/vehicles/places/spawn_point.h"

namespace bw {

namespace {

using Location = ProductData::ProductLocation;

/// Stock that waits for a spot in the yard. Bulk such as concrete never lies there as pieces: it stays stock until a
/// machine takes it, so it never waits for room either.
bool IsWaitingStock(const ProductData& record) {
    return record.amount >= 1 && record.location == Location::STORE && !(record.product && record.product->uncountable);
}

/// The turn that lays a piece with its longer side along the supplies' row, which runs along the yard's x. Forks go in
/// across a piece, under a pallet's deck or between a bundle's bearers: so they come at each from the yard's open
/// middle, and not from its neighbours in the row.
Quat AlongTheRow(const Object& piece) {
    const Ref<DragableObject> loose = piece.Get<DragableObject>();
    return loose && loose->packingSize.y > loose->packingSize.x ? Quat::Yaw(90) : Quat{};
}

} // namespace

void Place::OnCreate() { productSpawnPoints = GetAllInChildren<StoreSpawnPoint>(); }

void Place::OnEnable() {
    if (const Ref<QlEventBool> changed = Named::StoreAmountChanged.Find())
        ListenWhileEnabled(changed->ev, this, &Place::StoreAmountChanged);
    ListenWhileEnabled(EventsManager::OnProductBoughtNotificationAction, this, &Place::ProductBought);
    StoreAmountChanged(false);
}

void Place::OnStart() {
    if (const Ref<GameController> session = GameController::Instance()) AddUnique(session->stores, Ref(*this));
    if (runningRoutine_) return;
    runningRoutine_ = true;
    StartRoutine("SupplyContracts", SupplyContracts());
}

bool Place::Sells(Ref<Product> product) const {
    return product && productsStore && Contains(productsStore->products, product);
}

void Place::ProductBought(Product& product) {
    if (Sells(product)) StoreAmountChanged(true);
}

void Place::StoreAmountChanged(bool showNotification) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile) return;
    auto& records = session->currentProfile->products;
    bool notify = showNotification;
    for (const Ref<StoreSpawnPoint> spot : productSpawnPoints)
        if (spot && spot->isActive && !records.empty()) Restock(*spot, notify);
    if (notify)
        for (const std::shared_ptr<ProductData>& record : records)
            if (record && IsWaitingStock(*record) && Sells(record->product))
                EventsManager::NoSpaceInStore(*record->product, StoreName());
    std::erase_if(records, [](const std::shared_ptr<ProductData>& record) { return !record || record->amount <= 0; });
}

void Place::Restock(StoreSpawnPoint& spot, bool& notify) const {
    // Copied, since placing a piece adds a record of it to the list.
    const auto records = GameController::Instance()->currentProfile->products;
    for (const std::shared_ptr<ProductData>& record : records) {
        if (!record || !IsWaitingStock(*record) || !spot.Contains(record->product) || !Sells(record->product)) continue;
        // A stack restored from a save has lost the name of its store, which the notice shows.
        ProductData stack = *record;
        stack.storeName = StoreName();
        if (spot.SpawnProduct(stack, notify)) {
            spot.isActive = false;
            --record->amount;
            return;
        }
        // Too early in the load, or a spot that never holds pieces: nothing to tell of this time.
        notify = false;
    }
}

std::string Place::StoreName() const { return productsStore ? productsStore->storeName : std::string(); }

Ref<Transform> Place::GetSpawnPoint() const {
    for (const Ref<SpawnPoint> spot : spawnPoints)
        if (spot && spot->isActive) return spot->transform();
    return nullptr;
}

Ref<StoreSpawnPoint> Place::GetProductSpawnPoint(Ref<Product> product, bool getOnlyActive) const {
    for (const Ref<StoreSpawnPoint> spot : productSpawnPoints)
        if (spot && spot->Contains(product) && (!getOnlyActive || spot->isActive)) return spot;
    return nullptr;
}

int Place::SpawnQuestProduct(int quantity, Product& product, Ref<PlotObject> plotObject) {
    const Template recipe = product.GetTemplate();
    if (!recipe) return 0;
    const Object& prototype = recipe.Prototype();
    const Quat laid = transform().rotation() * AlongTheRow(prototype) * prototype.transform().localRotation();
    int placed = 0;
    for (const Ref<SpawnPoint> spot : spawnPoints) {
        if (placed >= quantity) break;
        if (!spot || !spot->isActive) continue;
        Object& made = recipe.Instantiate(Pose{spot->transform().position(), laid});
        if (const Ref<DragableProduct> piece = made.GetInChildren<DragableProduct>(Inactive::Include))
            piece->plotObj = plotObject;
        ++placed;
    }
    return placed;
}

Routine Place::SupplyContracts() {
    for (;;) {
        co_await Seconds(spawnInterval);
        const Ref<GameController> session = GameController::Instance();
        if (!session || !session->currentProfile) co_return;
        SupplyOneContract(*session);
    }
}

void Place::SupplyOneContract(GameController& session) {
    auto& records = session.currentProfile->products;
    const auto found = std::ranges::find_if(records, [&](const std::shared_ptr<ProductData>& record) {
        return record && record->location == Location::QUEST && Sells(record->product);
    });
    if (found == records.end()) return;
    const std::shared_ptr<ProductData> supply = *found;
    const int placed = SpawnQuestProduct(supply->amount, *supply->product, supply->plotObject);
    if (placed < supply->amount) supply->amount -= placed;
    else records.erase(found);
    session.UpdateProfilesProductData();
}

} // namespace bw
