#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <vector>

namespace bw::town {

struct Layout;

/// The lie of the land around the town: flat wherever people build, rolling farmland beyond, a river in its valley,
/// and hills past the edge of the playable box that close the horizon. Heights and colours are in the world.
class TerrainShape {
public:
    static constexpr float kRiverDepth = 5;        ///< Metres of the river's bed below the town.
    static constexpr float kWaterBelowTown = 2.3f; ///< Metres from the town's ground down to the water.

    explicit TerrainShape(const Layout& layout);

    float HeightAt(Vec2 at) const;
    float riverHalfWidth() const { return riverHalfWidth_; }
    Color ColorAt(Vec2 at) const;
    /// Metres from the river's middle.
    float DistanceToRiver(Vec2 at) const;
    /// Whether a field of the patchwork ends within `reach` metres, where a hedge grows.
    bool IsFieldEdge(Vec2 at, float reach) const;
    /// Woodland: in patches of the open country, and all over the hills.
    bool IsForest(Vec2 at) const;
    /// 0 on the level ground of the town, 1 in the open country.
    float Countryside(Vec2 at) const;
    /// Whether the land there, or within `margin` metres, is carved down towards the river.
    bool IsInRiverValley(Vec2 at, float margin = 0) const {
        return DistanceToRiver(at) < riverHalfWidth_ + kBankWidth + margin;
    }

private:
    static constexpr float kBankWidth = 14;     ///< Metres over which a bank climbs from the water to the land.
    static constexpr float kFlatMargin = 30;    ///< Metres of level ground beyond every road and place.
    static constexpr float kRollingBlend = 140; ///< Metres over which the level ground gives way to the country.

    struct Clearing {
        Vec2 from, to;
        float radius; ///< Metres around the segment that are kept level.
    };
    /// A place's rectangle, level to its edge and a margin beyond.
    struct Yard {
        Vec2 center;
        float yaw;
        Vec2 halfSize;
    };

    float DistanceOutsideTheBox(Vec2 at) const;

    std::vector<Clearing> clearings_;
    std::vector<Yard> yards_;
    Rect box_;
    std::vector<Vec2> river_;
    float riverHalfWidth_ = 0;
};

} // namespace bw::town
