/*
 * Tracks the solid colliders in a trigger and derives from them whether the spot is free. Enter
 * and exit events keep the list, and a periodic sweep drops what went without an exit. When an
 * exit empties the list, a store's spot waits, then asks its place for the next piece.
 */
#include "game/vehicles/places/spawn_point.h"

#include "engine/physics/collider.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/place.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr float kUpkeepSeconds = 2;    ///< Between looks for things that have gone without leaving.
constexpr float kGoneDistance = 10;    ///< Metres; a thing farther from the spot has left it.
constexpr float kNextPieceSeconds = 5; ///< After a piece has been fetched, until the store is asked for the next.

} // namespace

void SpawnPoint::OnFrame() {
    _timer += Time::Delta();
    if (_timer <= kUpkeepSeconds) return;
    _timer = 0;
    // A destroyed or disabled collider sends no exit.
    const Vec3 spot = transform().position();
    std::erase_if(colls, [spot](Ref<Collider> c) {
        return !c || !c->activeAndEnabled() || Distance(c->transform().position(), spot) > kGoneDistance;
    });
    // This frees the spot without calling EmptyTrigger, so a piece destroyed where it stood does
    // not start the request for another.
    if (colls.empty()) isActive = true;
}

void SpawnPoint::OnTriggerEnter(Collider& other) {
    if (other.isTrigger()) return;
    isActive = false;
    AddUnique(colls, Ref(other));
}

void SpawnPoint::OnTriggerExit(Collider& other) {
    // A thing may have several colliders, so only the last one out frees the spot. An exit for a
    // collider that the sweep has already dropped ends here.
    if (other.isTrigger() || !RemoveFirst(colls, Ref(other)) || !colls.empty()) return;
    isActive = true;
    EmptyTrigger();
}

void StoreSpawnPoint::OnCreate() { place = GetInParents<Place>(); }

Ref<Object> StoreSpawnPoint::SpawnProduct(const ProductData& productData, bool showNotification) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->isGameLoaded || !productData.product) return nullptr;
    const Template piece = productData.product->GetTemplate();
    if (!piece) return nullptr;
    const Object& prototype = piece.Prototype();
    // The prototype's own rotation is applied within the spot's, so turning the spot turns the
    // piece with it.
    const Pose pose{transform().position(), transform().rotation() * prototype.transform().localRotation()};
    Object& spawned = piece.Instantiate(pose);
    spawnedProduct = spawned;
    // Taken at once, without waiting for the trigger to report the piece.
    isActive = false;
    if (session->currentProfile) {
        auto record = std::make_shared<ProductData>(productData.product, 1, ProductData::ProductLocation::ON_MAP);
        record->position = pose.position;
        record->rotation = pose.rotation;
        session->currentProfile->products.push_back(std::move(record));
    }
    if (showNotification) EventsManager::ProductSpawned(*productData.product, productData.storeName);
    return spawned;
}

void StoreSpawnPoint::EmptyTrigger() { StartRoutine(AskForNextPiece()); }

Routine StoreSpawnPoint::AskForNextPiece() {
    auto pause = Seconds(kNextPieceSeconds);
    co_await pause;
    if (place) place->StoreAmountChanged(false);
}

} // namespace bw
