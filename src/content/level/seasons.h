#pragma once

namespace bw {
class Scene;
}

namespace bw::level {

/// Adds the town's dated seasons to the level, read from `seasons.toml`, with the sun and the terrain that their look
/// changes. Call it after the town's land and daylight are in the scene.
void AddSeasons(Scene& scene);

} // namespace bw::level
