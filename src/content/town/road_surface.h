#pragma once

namespace bw {
class QLRoadManager;
class Scene;
} // namespace bw

namespace bw::town {

class TerrainShape;

/// Adds the root "RoadSurface": asphalt, markings, kerbs and pavements, laid along the baked lanes of the road manager
/// so that the cars' lanes are the painted ones, and bridges where a road crosses the river. All on "Ground".
void BuildRoadSurface(Scene& scene, const QLRoadManager& roads, const TerrainShape& shape);

} // namespace bw::town
