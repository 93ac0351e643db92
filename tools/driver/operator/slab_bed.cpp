/*
 * Boxes a slab's vertices in the site's plan, and splits such a box into an even grid of cell
 * centres.
 */
#include "driver/operator/slab_bed.h"

#include "engine/scene/transform.h"
#include "game/ground/concrete/concrete_ground.h"

namespace bw::driver {

std::vector<Vec2> Bed::Spots(float spacing) const {
    // Rounding up makes `spacing` the widest gap: 8 m at 3 gives three columns 2.67 m apart. At
    // least one keeps the divisions below off zero.
    const int columns = std::max(1, int(std::ceil(2 * half.x / spacing)));
    const int rows = std::max(1, int(std::ceil(2 * half.y / spacing)));
    std::vector<Vec2> spots;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            spots.push_back({centre.x - half.x + (float(column) + 0.5f) * 2 * half.x / float(columns),
                             centre.y + half.y - (float(row) + 0.5f) * 2 * half.y / float(rows)});
    return spots;
}

Bed BedOf(const ConcreteGround& slab, const Transform& site) {
    Vec2 low{kInfinity, kInfinity}, high{-kInfinity, -kInfinity};
    for (int vertex = 0; vertex < Count(slab.verts); ++vertex) {
        // Measured along the site's axes, so a slab turned against them gets a box larger than
        // itself.
        const Vec3 local = site.InverseTransformPoint(slab.WorldVertex(vertex));
        low = {std::min(low.x, local.x), std::min(low.y, local.z)};
        high = {std::max(high.x, local.x), std::max(high.y, local.z)};
    }
    return {(low + high) / 2, (high - low) / 2};
}

} // namespace bw::driver
