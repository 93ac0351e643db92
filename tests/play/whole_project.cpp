#include "play/whole_project.h"

#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"

namespace bw::driver {

PlayedProject PlayWholeProject(Driver& game, float secondsPerStep) {
    constexpr int kMostSteps = 24; // More than any project has: beyond it a step has started again.
    const Ref<OnMapArea> site = TrackedSite();
    const Ref<Building> building = site->building;
    if (!building) throw CommandError("nothing is being built on the tracked site");
    PlayedProject played;
    while (building && !building->finished) {
        if (Count(played.steps) == kMostSteps) throw CommandError("the project goes on and on");
        if (building->currentTask) played.steps.push_back(KindOfStep(*building->currentTask));
        Operator op(game, secondsPerStep);
        // The operator closes the summary as soon as it shows, as a player does who goes on.
        op.onSummary = [&] { played.summaryShown = true; };
        op.PlayStep();
        op.WaitUntil([&] { return !building || building->finished || !building->nextTaskTriggered; }, 10);
    }
    // A project's building goes once its last step ends, and the site shows the finished one.
    if (!building && !site->finished) throw CommandError("the building is gone");
    Operator op(game, secondsPerStep);
    op.onSummary = [&] { played.summaryShown = true; };
    op.WaitUntil([&] { return played.summaryShown; }, 10);
    return played;
}

} // namespace bw::driver
