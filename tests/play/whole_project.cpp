#include "play/whole_project.h"

#include "driver/operator/operator.h"
#include "driver/world.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/quest_area.h"
#include "game/construction/tasks/mono_task.h"
#include "play/granted_lot.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

bool IsContract(const OnMapArea& site) { return dynamic_cast<const QuestArea*>(&site) != nullptr; }

void WatchForTheSummary(Operator& op, PlayedProject& played) {
    // The operator closes the summary as soon as it shows, as a player does who goes on.
    op.eachTick = [&] { played.summaryShown |= SummaryShows(); };
    // It may close the summary within the tick in which it shows.
    op.onSummary = [&] { played.summaryShown = true; };
}

} // namespace

bool JobEnded(const OnMapArea& site) {
    if (IsContract(site)) return !site.owned;
    // A lot's building ends its job; a landmark of several parts ends when its last part does.
    // The lot's building goes once the last step ends, and the lot shows the finished one.
    if (dynamic_cast<const Plot*>(&site)) return site.finished || (site.building && site.building->finished);
    return site.finished;
}

PlayedProject PlayWholeProject(Driver& game, float secondsPerStep) {
    constexpr int kMostSteps = 24; // More than any job has: beyond it a step has started again.
    const Ref<OnMapArea> site = TrackedSite();
    if (!site->building) throw CommandError("nothing is being built on the tracked site");
    PlayedProject played;
    while (!JobEnded(*site)) {
        if (Count(played.steps) == kMostSteps) throw CommandError("the job goes on and on");
        // A landmark of several parts is led by the part that is worked on, which changes as parts end.
        const Ref<Building> building = site->building;
        if (!building) throw CommandError("the building is gone");
        played.steps.push_back(building->currentTask ? KindOfStep(*building->currentTask) : "none");
        Operator op(game, secondsPerStep);
        WatchForTheSummary(op, played);
        try {
            op.PlayStep();
        } catch (const CommandError& error) {
            throw CommandError(fmt::format("step {}, {}: {}", played.steps.size(), played.steps.back(), error.what()));
        }
        op.WaitUntil(
            [&] {
                return JobEnded(*site) || !site->building || site->building != building ||
                       !building->nextTaskTriggered;
            },
            10);
    }
    if (!IsContract(*site)) {
        Operator op(game, secondsPerStep);
        WatchForTheSummary(op, played);
        op.WaitUntil([&] { return played.summaryShown; }, 10);
    }
    return played;
}

} // namespace bw::driver
