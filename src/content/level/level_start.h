#pragma once

namespace bw::level {

/// Adds to the level what starts a company's play in it: the start-up in its order, the HUD, the play-time
/// counter, the player object and the main camera that follows the driven vehicle.
void DefineLevelStart();

} // namespace bw::level
