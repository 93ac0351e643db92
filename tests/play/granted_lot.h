#pragma once

#include "driver/driver.h"

#include <span>

namespace bw {
class BuildingProject;
class Plot;
class UINotifications;
} // namespace bw

// A lot and a project for plays of the project panels, while the town brings no lot of its own to a test.
namespace bw::driver {

/// What each of the test project's phases pays for its one step. Its steps need no vehicle.
std::span<const float> TestProjectPrices();
/// "Test shed", for the standard soil, with its texts in both languages.
BuildingProject& AddTestProject();
/// Puts the driver's dig-only project first in the lots' project choice, named "Dig only", as the game never offers it.
/// Counted as a set-up.
BuildingProject& OfferDigOnlyProject(Driver& game);
/// An owned lot of the standard soil beside the base, as a purchase on the map leaves it.
Plot& GrantLot();
/// What a lot's row on the map does: the panel with that id, given the lot. Counted as a set-up.
void OpenPanelFor(Driver& game, std::string_view panelId, Plot& lot);
/// The summary of a finished project, which the HUD holds, and whether its first page shows.
UINotifications& Summary();
bool SummaryShows();

} // namespace bw::driver
