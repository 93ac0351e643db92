#pragma once

#include "engine/scene/component.h"

namespace bw {

class Place;
class Product;
struct ProductData;

/// A spot that knows whether something solid stands in its trigger.
class SpawnPoint : public Component {
public:
    bool isActive = true; ///< Free.

protected:
    /// The last thing has been taken out.
    virtual void EmptyTrigger() {}

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    RefList<Collider> colls;
    float _timer = 0;
};

/// Where a store puts a bought piece. Once that has been fetched, it asks the store for the next.
class StoreSpawnPoint : public SpawnPoint {
public:
    RefList<Product> products;
    Ref<Object> spawnedProduct;
    Ref<Place> place;

    bool Contains(Ref<Product> product) const { return bw::Contains(products, product); }
    /// Answers the new piece; none before the game has loaded, or for a product that has no pieces.
    virtual Ref<Object> SpawnProduct(const ProductData& productData, bool showNotification);

protected:
    void OnCreate() override;

private:
    void EmptyTrigger() override;
    Routine AskForNextPiece();
};

} // namespace bw
