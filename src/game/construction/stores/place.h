#pragma once

#include "engine/scene/component.h"
#include "game/session/game_controller.h"

namespace bw {

class PlotObject;
class Product;
class ProductsStore;
class SpawnPoint;
class StoreSpawnPoint;

/// A store's yard. It turns the stock that the company has bought there, and a contract's supplies, into pieces.
class Place : public Component {
public:
    GameController::Spawnpoints point{};
    Ref<ProductsStore> productsStore;
    RefList<SpawnPoint> spawnPoints; ///< For supplies and kits.
    float spawnInterval = 1;         ///< Seconds between looks for supplies.

    RefList<StoreSpawnPoint> productSpawnPoints; ///< For bought pieces: those below this object.

    bool Sells(Ref<Product> product) const;
    /// Puts one piece of waiting stock on each free spot.
    void StoreAmountChanged(bool showNotification);
    void ProductBought(Product& product);
    /// The first free one of `spawnPoints`.
    Ref<Transform> GetSpawnPoint() const;
    Ref<StoreSpawnPoint> GetProductSpawnPoint(Ref<Product> product, bool getOnlyActive) const;
    /// Answers how many pieces found a place.
    int SpawnQuestProduct(int quantity, Product& product, Ref<PlotObject> plotObject);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void Restock(StoreSpawnPoint& spot, bool& notify) const;
    /// Of the yard's store: a stack restored from a save no longer knows it.
    std::string StoreName() const;
    Routine SupplyContracts();
    /// Puts out the first contract supplies that the yard sells, as far as there is room.
    void SupplyOneContract(GameController& session);

    bool runningRoutine_ = false;
};

} // namespace bw
