/*
 * Sorts placed props into square ground cells and, for each view, adds those near enough to its
 * draw list, with a mesh picked by distance. Placing a prop widens its cell's bounds and reach, so
 * that collecting can pass over a whole cell before it looks at one prop. A kind must be added
 * before it is placed, since a placed prop holds only the kind's index.
 */
#include "engine/render/prop_field.h"

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"

namespace bw {
namespace {

constexpr float kCellSize = 64; ///< Metres.

/// Lower quality makes things count as further away.
float DistanceScale() {
    const int quality = Environment::Current().qualityLevel;
    // A prop 50 metres away counts as 70 at low quality and as 35 at high.
    return quality <= Environment::kLowQuality ? 1.4f : quality >= Environment::kHighQuality ? 0.7f : 1;
}

} // namespace

int PropField::AddKind(Prop prop) {
    kinds_.push_back(std::move(prop));
    return Count(kinds_) - 1;
}

void PropField::Place(int kind, Vec3 position, float yaw, Vec3 scale, Color paint) {
    const Prop& prop = kinds_.at(kind);
    const Affine frame = Affine::Of(position, Quat::Yaw(yaw), scale);
    const Bounds bounds = prop.levels.at(0).mesh->bounds().Transformed(frame);

    // Rounding down keeps the cells equal across zero: x = -1 falls in cell -1, x = 64 in cell 1.
    Cell& cell = cells_[{FloorToInt(position.x / kCellSize), FloorToInt(position.z / kCellSize)}];
    if (cell.props.empty()) cell.bounds = bounds;
    cell.bounds.Encapsulate(bounds);
    cell.reach = std::max(cell.reach, prop.levels.back().upTo);
    cell.props.push_back({frame, paint, kind});
    ++placedCount_;
}

void PropField::Collect(DrawList& list) const {
    const Vec3 eye = list.view().pose.position;
    const float distanceScale = DistanceScale();
    for (const auto& [place, cell] : cells_) {
        const bool inReach = Distance(cell.bounds.ClosestPoint(eye), eye) * distanceScale < cell.reach;
        if (inReach && list.Concerns(cell.bounds)) Collect(cell, distanceScale, list);
    }
}

void PropField::Collect(const Cell& cell, float distanceScale, DrawList& list) const {
    for (const Placed& placed : cell.props) {
        const Prop& prop = kinds_[placed.kind];
        const float distance = Distance(placed.frame.origin, list.view().pose.position) * distanceScale;
        // The levels must be sorted by rising distance, as the first match wins. With limits of 20
        // and 80, a distance of 20 takes the second level and 80 draws nothing.
        const auto level = std::find_if(prop.levels.begin(), prop.levels.end(),
                                        [distance](const Prop::Level& candidate) { return distance < candidate.upTo; });
        if (level == prop.levels.end()) continue;
        list.Add({level->mesh, material.get(), placed.frame, material->color, placed.paint, object().layer(), prop.castsShadow});
    }
}

} // namespace bw
