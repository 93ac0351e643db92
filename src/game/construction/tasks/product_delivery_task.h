#pragma once

#include "game/construction/tasks/building_task.h"
#include "game/construction/trigger_occupants.h"

namespace bw {

class ConnectingVehicle;
class ConstructionDeliveryTask;
class DragableObject;
class DragableProduct;
class PlotObject;
class Product;
class ProductsStore;

/// A delivery zone: a trigger box that counts the pieces set down in it against what the project needs. It counts
/// from the start of the construction, so a delivery can be done before its turn.
class ProductDeliveryTask : public BuildingTask {
public:
    bool spawnInStore = false; ///< On a contract site, the pieces wait at their yard free of charge.

    Ref<ConstructionDeliveryTask> taskAsset;
    Ref<ProductsStore> store;
    RefList<Product> products;
    std::vector<int> requiredAmount, deliveredAmount, usedAmount; ///< Pieces, for each of `products`.
    RefList<DragableProduct> setOfProducts;                       ///< The pieces that count.
    RefList<DragableProduct> notWantedProducts;
    RefList<DragableProduct> allProducts; ///< Every piece brought in, counted or not.
    std::vector<Vec3> setOfSpawnPoints;
    bool finished = false;

    void Init() override;
    void Finish(bool skipped) override;
    void AddRequiredProducts() override;
    void QuestEnd() override;
    Ref<Transform> GetQuestTarget() override;

    /// -1 when the zone does not take it.
    int GetProductIndex(Ref<Product> product) const { return IndexOf(products, product); }
    /// The delivered share, in 0..1.
    float GetProgress() const;
    /// Counts the piece, if it may count and is still needed.
    void AddProduct(Ref<DragableProduct> piece);
    /// Counts what lies in the zone already; in a restore, also what bears the site's mark.
    void CheckForProducts();
    /// Uses up counted pieces. They stay delivered.
    void DestroyProduct(Ref<Product> product, int amount);
    void Clear();
    /// The yard that sells the products; the zone itself when there is none.
    Transform& GetStoreTransform() const;

    /// Lays two rows of places for bought pieces over the zone.
    void SetSpawnpoints();
    /// Puts bought pieces into the zone. What the step does not need goes to the warehouse.
    void SpawnObjects(Ref<Product> product, int amount);
    /// The same, one piece a frame and behind a fade.
    Routine SpawnProducts(Ref<Product> product, int amount);
    /// A free place, or the zero vector.
    Vec3 GetSpawnPoint(Ref<Product> product) const;
    Vec3 GetSpawnPoint(const DragableProduct& piece) const;

private:
    struct SpawnOrder;

    void OnCreate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    /// Once, whichever of creation and `Init` comes first.
    void SetUp();
    /// That of the slot above, once there is one.
    void FindTaskAsset();
    /// The zone's box: on the step's object, or else the first below it.
    Ref<BoxCollider> ZoneBox() const;
    Ref<PlotObject> SitePlot() const;
    bool IsContract() const;
    bool BelongsHere(const DragableProduct& piece) const;
    /// False also for an index that the amounts do not reach, as when a template lists more than it was given.
    bool Needs(int index) const {
        return HasIndex(deliveredAmount, index) && HasIndex(requiredAmount, index) &&
               deliveredAmount[index] < requiredAmount[index];
    }
    void CountPiece(DragableProduct& piece, int index);
    void Leave(DragableProduct& piece);
    void ReportProgress(Ref<Product> product);
    Routine AddingRoutine(Ref<DragableProduct> piece);

    SpawnOrder MakeOrder(Ref<Product> product, int amount) const;
    /// False once the order is done; on the last pass, or with no places, the rest goes to the warehouse.
    bool StartPass(SpawnOrder& order, int pass);
    /// Answers whether a piece was put there.
    bool FillPlace(SpawnOrder& order, Vec3 place, int pass);
    Vec3 FindFreePoint(float radius) const;

    bool TakesPiece(Ref<DragableObject> thing) const;
    /// Whether a bed of the vehicle holds a piece for this zone.
    bool CarriesWanted(ConnectingVehicle& vehicle) const;

    bool started_ = false;
    TriggerOccupants<DragableProduct> inside_;
    RefSet<DragableProduct> pendingProducts_; ///< Inside, but still on a hook or a vehicle.
};

} // namespace bw
