#pragma once

#include "engine/core/geometry.h"

#include <map>
#include <vector>

namespace bw::town {

struct Layout;
class TerrainShape;

/// Where scenery may stand: off the roads and their pavements, out of the places, the river and the hills, and clear
/// of what already stands there.
class SceneryGround {
public:
    SceneryGround(const Layout& layout, const TerrainShape& terrain);

    bool IsFree(Vec2 at, float radius) const;
    void Take(Vec2 at, float radius);

private:
    static constexpr float kCell = 24; ///< Metres, of the squares by which taken ground is looked up.

    struct Circle {
        Vec2 at;
        float radius;
    };

    bool IsOnARoad(Vec2 at, float radius) const;
    bool IsInAPlace(Vec2 at, float radius) const;
    std::pair<int, int> CellOf(Vec2 at) const;

    const Layout& layout_;
    const TerrainShape& terrain_;
    std::map<std::pair<int, int>, std::vector<Circle>> taken_;
};

} // namespace bw::town
