/*
 * Works out the height and colour of the land at a point from the roads, places and river of the
 * layout. The constructor copies what it needs into level strips, turned rectangles and the
 * river's course, so later changes to the layout have no effect. Countryside turns the distance
 * from those strips and rectangles into a weight, which scales the swell in HeightAt and blends
 * the colours in ColorAt.
 */
#include "content/town/terrain_shape.h"

#include "content/models/palette.h"
#include "content/town/layout.h"
#include "game/roads/graph/nearest.h"

#include <algorithm>

namespace bw::town {
namespace {

using namespace palette;

constexpr float kHillHeight = 85;     ///< Metres above the town, at the crest of the hills around it.
constexpr float kHillRise = 650;      ///< Metres beyond the playable box over which the hills climb.
constexpr float kRollingHeight = 9;   ///< Metres of swell in the open country.
constexpr float kFieldSize = 110;     ///< Metres across a field of the patchwork.
constexpr float kForestShare = 0.32f; ///< Of the open country, where the noise runs highest.

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = Clamp01(DivideOrZero(Dot(point - from, along), LengthSquared(along)));
    return Distance(point, from + along * t);
}

/// A whole number for each field, the same everywhere within it.
int FieldAt(Vec2 at) {
    // The factor 1.3 makes fields shallower along z: 110 / 1.3, about 85 metres.
    const int column = FloorToInt(at.x / kFieldSize), row = FloorToInt(at.y / kFieldSize * 1.3f);
    // Unsigned arithmetic wraps in a defined way for the negative columns and rows west and south
    // of the origin. The remainder, 0 to 6, indexes kFields directly, so the 7 must match that
    // array's length.
    return int((unsigned(column) * 73856093u ^ unsigned(row) * 19349663u) % 7u);
}

Color FarmColor(Vec2 at) {
    constexpr Color kFields[] = {kMeadow, kGrass, kWheat, kGrass.Shaded(0.92f), kSoil.Shaded(1.15f), kMeadow, kWheat};
    return kFields[FieldAt(at)];
}

} // namespace

TerrainShape::TerrainShape(const Layout& layout)
    : river_(layout.river.through), riverHalfWidth_(layout.river.width / 2) {
    for (const Street& street : layout.streets) {
        const Vec3 a = layout.nodes[street.from].position, b = layout.nodes[street.to].position;
        const float halfWidth =
            std::max(street.HalfWidthAt(layout.nodes[street.from]), street.HalfWidthAt(layout.nodes[street.to]));
        clearings_.push_back({{a.x, a.z}, {b.x, b.z}, halfWidth + kFlatMargin});
    }
    for (const Place& place : layout.places)
        yards_.push_back({{place.position.x, place.position.z}, place.yaw, place.size / 2});
    box_ = layout.playable;
}

float TerrainShape::DistanceToRiver(Vec2 at) const {
    float nearest = kInfinity;
    // A course of fewer than two points has no segment and leaves the distance infinite.
    for (std::size_t i = 1; i < river_.size(); ++i)
        nearest = std::min(nearest, SegmentDistance(at, river_[i - 1], river_[i]));
    return nearest;
}

float TerrainShape::DistanceOutsideTheBox(Vec2 at) const {
    const float dx = std::max({box_.x - at.x, at.x - box_.max().x, 0.0f});
    const float dz = std::max({box_.y - at.y, at.y - box_.max().y, 0.0f});
    return std::hypot(dx, dz);
}

// Takes the smallest distance to the edge of any level ground, negative within it, so overlapping
// clearings and yards merge. At 0 or less the result is 0, at 70 metres 0.5, and from 140 metres
// on 1.
float TerrainShape::Countryside(Vec2 at) const {
    float nearest = kInfinity;
    for (const Clearing& clearing : clearings_)
        nearest = std::min(nearest, SegmentDistance(at, clearing.from, clearing.to) - clearing.radius);
    for (const Yard& yard : yards_) {
        // Turning the offset back by the yaw lets the next lines treat the yard as a rectangle
        // along the axes.
        const Vec3 local = Quat::Yaw(-yard.yaw) * Vec3{at.x - yard.center.x, 0, at.y - yard.center.y};
        const Vec2 beyond{std::max(std::abs(local.x) - yard.halfSize.x, 0.0f),
                          std::max(std::abs(local.z) - yard.halfSize.y, 0.0f)};
        nearest = std::min(nearest, Length(beyond) - kFlatMargin);
    }
    return SmoothStep(0, 1, nearest / kRollingBlend);
}

float TerrainShape::HeightAt(Vec2 at) const {
    const float country = Countryside(at);
    const float swell = PerlinNoise(at.x / 310, at.y / 310) * 0.75f + PerlinNoise(at.x / 95, at.y / 95) * 0.25f;
    float height = kGroundHeight + country * kRollingHeight * swell;

    const float outside = DistanceOutsideTheBox(at);
    const float crest = 0.65f + 0.55f * PerlinNoise(at.x / 420 + 11, at.y / 420 + 7);
    const float river = DistanceToRiver(at);
    // The river keeps a valley of its own through the hills.
    const float valley = SmoothStep(0, 1, (river - riverHalfWidth_) / 260);
    // The product is zero inside the box and at the water's edge, so the hills begin there without
    // a step.
    height += SmoothStep(0, 1, outside / kHillRise) * kHillHeight * crest * valley;

    // Comes last, so that swell and hills alike are drawn down to the bed. With a half-width of 10
    // the bed is level out to 5.5 metres from the middle, and the blend ends at 24, where the land
    // keeps its own height.
    if (river < riverHalfWidth_ + kBankWidth) {
        const float bank = SmoothStep(0, 1, (river - riverHalfWidth_ * 0.55f) / (riverHalfWidth_ * 0.45f + kBankWidth));
        height = Lerp(kGroundHeight - kRiverDepth, height, bank);
    }
    return height;
}

bool TerrainShape::IsFieldEdge(Vec2 at, float reach) const {
    const int field = FieldAt(at);
    // Only four points are sampled, and neighbouring fields that share a number show no edge
    // between them.
    return FieldAt(at + Vec2{reach, 0}) != field || FieldAt(at - Vec2{reach, 0}) != field ||
           FieldAt(at + Vec2{0, reach}) != field || FieldAt(at - Vec2{0, reach}) != field;
}

bool TerrainShape::IsForest(Vec2 at) const {
    return PerlinNoise(at.x / 260 + 3, at.y / 260 + 5) > 1 - kForestShare || DistanceOutsideTheBox(at) > 0;
}

Color TerrainShape::ColorAt(Vec2 at) const {
    const float river = DistanceToRiver(at);
    // A strip of sand above the water's edge, wide enough for the town's grid to show it as a shore.
    constexpr float kShore = 8;
    if (river < riverHalfWidth_ + kShore) return river < riverHalfWidth_ - 2 ? kDarkSoil : kSand;

    const float country = Countryside(at);
    const float mottle = PerlinNoise(at.x / 23, at.y / 23);
    const Color town = Lerp(kGrass, kMeadow, mottle);
    // The blend below starts at the same 0.35, so the colour does not jump here.
    if (country < 0.35f) return town;

    const Color open = IsForest(at) ? Lerp(kNeedles, kLeaves, mottle) : FarmColor(at);
    return Lerp(town, open, InverseLerp(0.35f, 0.6f, country));
}

} // namespace bw::town
