#pragma once

#include "engine/core/ref.h"

namespace bw {

class Product;

/// Something that buckets and droppers can pour into.
class IResourceContainer {
public:
    /// Answers how much was taken. `building` is the id of the site that the load comes from, or -1.
    virtual float ReceiveLoad(float load, Ref<Product> prod, int building) = 0;

protected:
    virtual ~IResourceContainer() = default;
};

} // namespace bw
