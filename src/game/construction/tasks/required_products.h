#pragma once

#include "engine/core/ref.h"

namespace bw {

class Product;

/// So many delivered pieces of a product, which a step uses up.
struct RequiredProducts {
    Ref<Product> product;
    int amount = 0;
};

} // namespace bw
