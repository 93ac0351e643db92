/*
 * Sets what the game's measurements are allowed to cost and prints how they did. A fixed list of
 * budgets, built once on first use, names for each row a measurement, one of its counters and a
 * limit. The reporter gathers finished runs while the library works through them; once it is done,
 * the table looks up each budget's run by the start of its name. A table written before the runs
 * would show every row as not run.
 */
#include "budget_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace bw::bench {

namespace {

// Shared by every played step; the tick limit also bounds the single-tick rows below. At 15 times
// real time, 600 seconds of game time must pass within 40 seconds of wall time.
constexpr double kLeastWorkSpeedUp = 15, kMostTickMs = 4;

/// A step that the operator plays by input: how many times faster than real time it runs, and its longest tick.
std::vector<Budget> PlayedStep(const std::string& doing, const std::string& step) {
    // The library names a captured benchmark by function and case, so `BENCHMARK_CAPTURE(PlayStep,
    // SmallPit, ...)` is found as "PlayStep/SmallPit".
    const std::string benchmark = "PlayStep/" + step;
    return {{doing + ", x real time", benchmark, "x real time", Bound::AtLeast, kLeastWorkSpeedUp},
            {doing + ", longest tick ms", benchmark, "max tick ms", Bound::AtMost, kMostTickMs}};
}

/// What one frame of a sight draws.
std::vector<Budget> DrawnSight(const std::string& sight, const std::string& benchmark) {
    // The fleet measurements hold the same two limits and end in an error beyond them, so their
    // rows then read "failed" rather than "missed". Change the numbers in both places.
    return {{sight + ", draw calls", benchmark, "draw calls", Bound::AtMost, 250},
            {sight + ", triangles", benchmark, "triangles", Bound::AtMost, 250'000}};
}

// Keeps the order of the parts, which becomes the order of the table's rows.
std::vector<Budget> Joined(std::initializer_list<std::vector<Budget>> parts) {
    std::vector<Budget> all;
    for (const std::vector<Budget>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

const std::vector<Budget>& Budgets() {
    // A row without a bound falls back to `Bound::None` and is shown for reference only; an empty
    // counter asks for wall time.
    static const std::vector<Budget> budgets = Joined({
        {{"Driving the pickup through the town, x real time", "DriveThroughTheTown", "x real time", Bound::AtLeast, 30},
         {"Driving the pickup through the town, peak MB", "DriveThroughTheTown", "peak MB", Bound::AtMost, 150},
         {"Driving among the traffic, x real time", "DriveAmongTheTraffic", "real times", Bound::AtLeast, 30},
         {"The town's traffic alone, x real time", "TickTownTraffic", "real times", Bound::AtLeast, 30}},
        PlayedStep("Digging the small pit", "SmallPit"),
        PlayedStep("Digging the largest hole", "LargePit"),
        {{"A bite a tick on the largest pit, ms a tick", "TickWithADigOnTheLargestPit", "", Bound::AtMost, kMostTickMs}},
        PlayedStep("Pouring the cabin's slab by the chute", "ChuteSlab"),
        PlayedStep("Pouring the warehouse's pillars", "Pillars"),
        PlayedStep("Pumping the warehouse's slab", "PumpedSlab"),
        PlayedStep("Pumping the block's floors", "PumpedFloors"),
        PlayedStep("Breaking the workshop's old slab", "Breaking"),
        PlayedStep("The tower crane's kit", "TowerCraneKit"),
        PlayedStep("The cabin's walls by the mobile crane", "CabinWalls"),
        {{"Pouring a large slab, ms a tick", "TickWithAPourOnALargeSlab", "", Bound::AtMost, kMostTickMs},
         {"Rolling a large pit, ms a tick", "TickWithARollOnALargePit", "", Bound::AtMost, kMostTickMs},
         {"Every site running against none, cost ratio", "TickTheTownWithEverySite", "cost ratio", Bound::AtMost, 1.5},
         {"Loading the town, s", "LoadTown", "slowest s", Bound::AtMost, 2}},
        DrawnSight("The busiest road view", "DrawTownFromTheRoads"),
        DrawnSight("Across the town from Lot7's corner", "DrawTheTownFromLot7sCorner"),
        DrawnSight("The whole fleet parked at the base", "DrawTheWholeFleetAtTheBase"),
        {{"Drawing from the roads at 1280x720, ms a frame", "DrawTownFromTheRoads", "frame ms", Bound::AtMost, 40},
         {"Drawing from the roads at 1280x720, peak MB", "DrawTownFromTheRoads", "peak MB", Bound::AtMost, 350},
         {"The lowest quality against the highest, time ratio", "DrawTheTownAtTheLowestAndTheHighestQuality",
          "low to high", Bound::AtMost, 0.5},
         {"The corner map, % added to a frame", "DrawTheDrivingScreenWithAndWithoutTheSmallMap", "added %"},
         {"Saving a dozen sites with the backup, ms", "SaveADozenSitesWithBackup", ""},
         {"Packing a full bed, ms", "PackAFullBed", ""}},
    });
    return budgets;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the library also reports aggregates such as the mean, under names that
    // start the same; only real runs are kept.
    for (const Run& run : runs)
        if (run.run_type == Run::RT_Iteration) runs_.push_back(run);
}

namespace {

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
    // The adjusted time is per iteration in the run's own unit, so dividing by the multiplier
    // gives seconds: 250 µs / 1,000,000 * 1000 = 0.25 ms.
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
        // The prefix match lets suffixes such as "/iterations:1" pass. The first match wins, so a
        // name that begins another's could pick the wrong run.
        const auto run = std::ranges::find_if(
            runs_, [&](const Run& r) { return r.benchmark_name().starts_with(budget.benchmark); });
        // A measurement left out by a filter keeps this text and an empty verdict, and does not
        // spoil the result.
        std::string measured = "not run", verdict;
        if (run != runs_.end() && run->error_occurred) {
            measured = "failed";
            verdict = run->error_message;
            // An error counts against the result even where the row has no bound.
            allMet = false;
        } else if (run != runs_.end()) {
            const auto counter = run->counters.find(std::string(budget.counter));
            if (!budget.counter.empty() && counter == run->counters.end()) {
                measured = "no such counter";
                allMet = false;
            } else {
                const double value = budget.counter.empty() ? Milliseconds(*run) : double(counter->second);
                // Limits are inclusive and compared before rounding: 4.004 ms against 4 prints as
                // "4" yet is missed.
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
    // `main` turns this into the exit code, 0 or 1.
    return allMet;
}

} // namespace bw::bench
