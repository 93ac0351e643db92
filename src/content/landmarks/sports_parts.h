#pragma once

namespace bw {
class BuildingGroundProxy;
class Object;
} // namespace bw

namespace bw::landmarks {

/// Metres that the sports ground raises each part above the site, over the part template's own place.
inline constexpr float kPartSpawnLift = 0.38f;

/// The template of each part of the sports ground, under its project's name: its hole in the shared pit, its slab,
/// on which its ground is laid, its kit and its clean-up. Call it once the catalogue is loaded.
void RegisterSportsParts();

/// The shared pit under the sports ground's opening, in which each part digs its hole.
BuildingGroundProxy& AddSportsPit(Object& site);

} // namespace bw::landmarks
