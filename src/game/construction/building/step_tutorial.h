#pragma once

#include <optional>

namespace bw {

class BuildingTask;

/// The tutorial page that explains a kind of step, and whether it is shown even out of the tutorial's order.
struct StepTutorial {
    int page = 0;
    bool forced = false;

    bool operator==(const StepTutorial&) const = default;
};

/// Nothing for a kind of step that has no page.
std::optional<StepTutorial> StepTutorialOf(const BuildingTask& task);

} // namespace bw
