#pragma once

#include "engine/core/ref.h"

namespace bw {

class Product;

/// Anything that takes bulk material by amount: a truck's bed, a skip, the dirt dump.
class IResourceContainer {
public:
    /// Offers material from the site with that construction id, or from none (-1). Answers how much was taken.
    virtual float ReceiveLoad(float load, Ref<Product> product, int building) = 0;

protected:
    virtual ~IResourceContainer() = default;
};

} // namespace bw
