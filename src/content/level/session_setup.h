#pragma once

namespace bw {
class GameController;
}

namespace bw::level {

/// Gives the session what the game supplies to it: the start of a new company as "company.toml" says, its coins and
/// its first vehicle, and the layers of all that can stand in a free place's way.
void ConfigureSession(GameController& session);

} // namespace bw::level
