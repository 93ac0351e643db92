#pragma once

#include "engine/core/containers.h"
#include "engine/core/vector.h"

namespace bw {

class DragableProduct;

/// Takes a loose piece that belongs to no site off the map and back into the company's warehouse, as one sell unit.
/// The piece is switched off at once, so that a second look at what stands on the site within the same tick neither
/// sees nor credits it again.
void ReturnToWarehouse(DragableProduct& piece);

/// The loose pieces within `radius` metres of `centre` that belong to no site, each once.
RefList<DragableProduct> UnmarkedProductsNear(Vec3 centre, float radius);

} // namespace bw
