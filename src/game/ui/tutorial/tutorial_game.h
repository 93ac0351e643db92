#pragma once

/// What the tutorial's overlay asks of the session and the panels when a page closes. It is kept apart from the
/// overlay, because it brings in the vehicles and the whole of the session with them.
namespace bw::tutorial_game {

/// A panel is open, and holds the driven vehicle still on its own account until it closes.
bool PanelIsOpen();
/// Lets the driven vehicle go on, if there is one.
void ResumeDrivenVehicle();

} // namespace bw::tutorial_game
