#pragma once

#include "driver/driver.h"

#include <string>
#include <vector>

namespace bw {
class OnMapArea;
} // namespace bw

// A whole job played by the operator, step after step, with nothing skipped: a lot's project, a landmark (of one
// building or of several parts) or a contract.
namespace bw::driver {

struct PlayedProject {
    std::vector<std::string> steps; ///< The kind of each step that was played, in order.
    bool summaryShown = false;      ///< The project's summary came up at the end.
};

/// Whether the site's job has ended: its building or every part of a landmark finished, or a contract handed in.
bool JobEnded(const OnMapArea& site);

/// Plays the tracked site's job from its current step to its end by input alone, each step within so many seconds of
/// game time. Throws when a step cannot be played or the job does not end. A contract has no summary to wait for.
PlayedProject PlayWholeProject(Driver& game, float secondsPerStep = 3000);

} // namespace bw::driver
