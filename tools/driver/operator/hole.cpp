/*
 * Boxes the marked vertices symmetrically about the site's origin by their largest absolute
 * offsets: x from -3 to 2 gives a half of 3.
 */
#include "driver/operator/hole.h"

#include "game/ground/pit/building_ground.h"

namespace bw::driver {

Hole HoleOf(const BuildingGround& pit, const VertexSet& marked, const Transform& site) {
    Vec2 most;
    for (const VertexIndex vertex : marked) {
        const Vec3 local = site.InverseTransformPoint(pit.WorldVertex(vertex));
        most = {std::max(most.x, std::abs(local.x)), std::max(most.y, std::abs(local.z))};
    }
    return {most, pit.maxHoleDepth};
}

} // namespace bw::driver
