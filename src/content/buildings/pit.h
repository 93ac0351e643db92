#pragma once

#include "engine/core/geometry.h"
#include "engine/render/mesh.h"

namespace bw {
class BuildingGround;
class BuildingGroundProxy;
class ConstructionTask;
class FinishConstruction;
class Object;
} // namespace bw

/// The soil of a site's opening, which every project digs its hole in, and the steps that work it.
namespace bw::buildings {

/// The hole that a project digs, in the middle of the site's pit.
struct PitShape {
    Vec2 hole;         ///< Metres across, along the site's x and z.
    float depth = 1;   ///< Metres.
};

// A small pit is about eight loads of the compact excavator's bucket, a large one as many of the heavy one's.
inline constexpr PitShape kSmallPit{{3, 3}, 1};
inline constexpr PitShape kMediumPit{{4.5f, 4}, 1.2f};
inline constexpr PitShape kLargePit{{6, 6}, 2};

inline constexpr float kPitSide = 24;       ///< Metres: the opening of every site's terrain.
inline constexpr float kPitSpacing = 0.5f;  ///< Metres between the pit's vertices.

/// A regular grid of `size` metres, centred, in the plan of local x and y at local z = `height`, whose front faces
/// look along local z. Grounds write their heights into it, so each gets its own.
MeshPtr GridMesh(Vec2 size, float spacing, float height = 0);

/// The pit, and the slot, for the `queue`-th time that the project lists the step, that digs its hole. Answers the
/// pit, which the building finds by itself.
BuildingGround& AddDigSlot(Object& building, ConstructionTask& step, int queue, PitShape shape);
/// The pit of a project that digs nothing: flat and solid from the start, it covers the site's opening.
BuildingGround& AddFlatPit(Object& building);
/// The slot of the last step: done once no vehicle stands on the site. It levels the pit's heaps at the end.
void AddCleanupSlot(Object& building, ConstructionTask& step, int queue, BuildingGround& pit);
/// The same for a building that shares its pit: it watches only `area` (metres along x and z round the building)
/// and levels nothing, for the others still dig there.
FinishConstruction& AddCleanupSlot(Object& building, ConstructionTask& step, int queue, Vec2 area);

/// The pit that several buildings dig their holes in, `size` metres across and authored inactive: its site shows it
/// once the work starts. Each hole is `depth` deep.
BuildingGroundProxy& AddSharedPit(Object& site, Vec2 size, float depth);

} // namespace bw::buildings
