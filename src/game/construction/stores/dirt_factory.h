#pragma once

#include "engine/scene/component.h"
#include "game/ground/materials/resource_container.h"

namespace bw {

class Product;

/// The dump, which buys dirt by the unit.
class DirtFactory : public Component, public IResourceContainer {
public:
    RefList<Product> product; ///< What it takes.
    float exchangeRate = 1;   ///< Coins a unit.

    float leftovers = 0; ///< The fraction of a coin that it still owes.
    float received = 0;

    float ReceiveLoad(float load, Ref<Product> prod, int building) override;
    /// A load of no particular kind, from no particular site.
    float ReceiveLoad(float load);
    void RewardPlayer(float deliveredDirt);
};

} // namespace bw
