#pragma once

#include "driver/driver.h"

#include <string>
#include <vector>

// A whole lot project played by the operator, step after step, with nothing skipped.
namespace bw::driver {

struct PlayedProject {
    std::vector<std::string> steps; ///< The kind of each step that was played, in order.
    bool summaryShown = false;      ///< The project's summary came up at the end.
};

/// Plays the tracked site's project from its current step to its end by input alone, each step within so many seconds
/// of game time. Throws when a step cannot be played or the project does not end.
PlayedProject PlayWholeProject(Driver& game, float secondsPerStep = 3000);

} // namespace bw::driver
