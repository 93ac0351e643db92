#pragma once

/// The town's three scenes: the level "Game_final" (roads, terrain, places, river, sun and sky, the kill zone), the
/// fixtures of the base and the yards, which come with it, and the decoration, which comes last and only above the
/// lowest quality.
namespace bw::town {

void DefineTownScenes();

} // namespace bw::town
