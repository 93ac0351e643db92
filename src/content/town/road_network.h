#pragma once

namespace bw {
class QLRoadManager;
class Scene;
} // namespace bw

namespace bw::town {

/// Adds the root "RoadManager", with the layout's nodes and streets and the lane graph baked from them.
QLRoadManager& BuildRoadNetwork(Scene& scene);

} // namespace bw::town
