#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::town {

class TerrainShape;
struct Layout;

/// Adds the root "Terrain": the land in square pieces, each drawn and solid on the layer "Ground", with a hole where
/// each site's pit will be. Also the root "River", its water.
void BuildTerrain(Scene& scene, const Layout& layout, const TerrainShape& shape);

} // namespace bw::town
