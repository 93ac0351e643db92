#include "budget_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace bw::bench {

const std::vector<Budget>& Budgets() {
    static const std::vector<Budget> budgets{
        {"Driving the pickup through the town, x real time", "DriveThroughTheTown", "x real time", Bound::AtLeast, 30},
        {"Driving the pickup through the town, peak MB", "DriveThroughTheTown", "peak MB", Bound::AtMost, 150},
        {"Driving among the traffic, x real time", "DriveAmongTheTraffic", "real times", Bound::AtLeast, 30},
        {"The town's traffic alone, x real time", "TickTownTraffic", "real times", Bound::AtLeast, 30},
        {"Digging the small pit, x real time", "PlayStep/SmallPit", "x real time", Bound::AtLeast, 15},
        {"Digging the small pit, longest tick ms", "PlayStep/SmallPit", "max tick ms", Bound::AtMost, 4},
        {"Digging the largest hole, x real time", "PlayStep/LargePit", "x real time", Bound::AtLeast, 15},
        {"Digging the largest hole, longest tick ms", "PlayStep/LargePit", "max tick ms", Bound::AtMost, 4},
        {"A bite a tick on the largest pit, ms a tick", "TickWithADigOnTheLargestPit", "", Bound::AtMost, 4},
        {"Pouring the cabin's slab by the chute, x real time", "PlayStep/ChuteSlab", "x real time", Bound::AtLeast, 15},
        {"Pouring the cabin's slab by the chute, longest tick ms", "PlayStep/ChuteSlab", "max tick ms", Bound::AtMost,
         4},
        {"Pouring the warehouse's pillars, x real time", "PlayStep/Pillars", "x real time", Bound::AtLeast, 15},
        {"Pouring the warehouse's pillars, longest tick ms", "PlayStep/Pillars", "max tick ms", Bound::AtMost, 4},
        {"Pumping the warehouse's slab, x real time", "PlayStep/PumpedSlab", "x real time", Bound::AtLeast, 15},
        {"Pumping the warehouse's slab, longest tick ms", "PlayStep/PumpedSlab", "max tick ms", Bound::AtMost, 4},
        {"Pumping the block's floors, x real time", "PlayStep/PumpedFloors", "x real time", Bound::AtLeast, 15},
        {"Pumping the block's floors, longest tick ms", "PlayStep/PumpedFloors", "max tick ms", Bound::AtMost, 4},
        {"Breaking the workshop's old slab, x real time", "PlayStep/Breaking", "x real time", Bound::AtLeast, 15},
        {"Breaking the workshop's old slab, longest tick ms", "PlayStep/Breaking", "max tick ms", Bound::AtMost, 4},
        {"The tower crane's kit, x real time", "PlayStep/TowerCraneKit", "x real time", Bound::AtLeast, 15},
        {"The tower crane's kit, longest tick ms", "PlayStep/TowerCraneKit", "max tick ms", Bound::AtMost, 4},
        {"The cabin's walls by the mobile crane, x real time", "PlayStep/CabinWalls", "x real time", Bound::AtLeast, 15},
        {"The cabin's walls by the mobile crane, longest tick ms", "PlayStep/CabinWalls", "max tick ms", Bound::AtMost,
         4},
        {"Pouring a large slab, ms a tick", "TickWithAPourOnALargeSlab", "", Bound::AtMost, 4},
        {"Rolling a large pit, ms a tick", "TickWithARollOnALargePit", "", Bound::AtMost, 4},
        {"Every site running against none, cost ratio", "TickTheTownWithEverySite", "cost ratio", Bound::AtMost, 1.5},
        {"Loading the town, s", "LoadTown", "slowest s", Bound::AtMost, 2},
        {"The busiest road view, draw calls", "DrawTownFromTheRoads", "draw calls", Bound::AtMost, 250},
        {"The busiest road view, triangles", "DrawTownFromTheRoads", "triangles", Bound::AtMost, 250'000},
        {"The whole fleet parked at the base, draw calls", "DrawTheWholeFleetAtTheBase", "draw calls", Bound::AtMost, 250},
        {"The whole fleet parked at the base, triangles", "DrawTheWholeFleetAtTheBase", "triangles", Bound::AtMost,
         250'000},
        {"Drawing from the roads at 1280x720, ms a frame", "DrawTownFromTheRoads", "frame ms", Bound::AtMost, 40},
        {"Drawing from the roads at 1280x720, peak MB", "DrawTownFromTheRoads", "peak MB", Bound::AtMost, 350},
        {"The lowest quality against the highest, time ratio", "DrawTheTownAtTheLowestAndTheHighestQuality",
         "low to high", Bound::AtMost, 0.5},
        {"The corner map, % added to a frame", "DrawTheDrivingScreenWithAndWithoutTheSmallMap", "added %"},
        {"Saving a dozen sites with the backup, ms", "SaveADozenSitesWithBackup", ""},
        {"Packing a full bed, ms", "PackAFullBed", ""},
    };
    return budgets;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration) runs_.push_back(run);
}

namespace {

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
}

std::string Figure(double value) {
    if (value >= 1000) return fmt::format("{:.0f}", value);
    if (value >= 10) return fmt::format("{:.1f}", value);
    return fmt::format("{:.3g}", value); // Small costs keep three figures.
}

std::string Limit(const Budget& budget) {
    switch (budget.bound) {
    case Bound::AtLeast: return fmt::format("at least {:g}", budget.limit);
    case Bound::AtMost: return fmt::format("at most {:g}", budget.limit);
    case Bound::None: break;
    }
    return "none";
}

} // namespace

bool BudgetReporter::WriteTable(std::ostream& out) const {
    bool allMet = true;
    out << "| Figure | Measured | Budget | |\n|---|--:|---|---|\n";
    for (const Budget& budget : Budgets()) {
        const auto run = std::ranges::find_if(
            runs_, [&](const Run& r) { return r.benchmark_name().starts_with(budget.benchmark); });
        std::string measured = "not run", verdict;
        if (run != runs_.end() && run->error_occurred) {
            measured = "failed";
            verdict = run->error_message;
            allMet = false;
        } else if (run != runs_.end()) {
            const auto counter = run->counters.find(std::string(budget.counter));
            if (!budget.counter.empty() && counter == run->counters.end()) {
                measured = "no such counter";
                allMet = false;
            } else {
                const double value = budget.counter.empty() ? Milliseconds(*run) : double(counter->second);
                const bool met = budget.bound == Bound::AtLeast ? value >= budget.limit
                                 : budget.bound == Bound::AtMost ? value <= budget.limit
                                                                 : true;
                measured = Figure(value);
                if (budget.bound != Bound::None) verdict = met ? "met" : "**missed**";
                allMet = allMet && met;
            }
        }
        out << fmt::format("| {} | {} | {} | {} |\n", budget.figure, measured, Limit(budget), verdict);
    }
    return allMet;
}

} // namespace bw::bench
