#pragma once

#include <benchmark/benchmark.h>

#include <string>

// What a step costs in the whole game when the operator plays it by input: its speed against real time and its
// longest tick, leaving out the ticks around the saves, which have a budget of their own.
namespace bw::driver {

struct PlayedStep {
    std::string what;  ///< Names the step in a missed budget's message: "pouring the slab".
    std::string setUp; ///< Driver commands that start the project and bring the step up.
    std::string play;  ///< What the operator does, until the step is paid.
};

/// Runs the step once, sets the counters "x real time", "median tick ms", "p99 tick ms" and "max tick ms", and fails
/// the run below fifteen times real time or over 4 ms in a tick.
void PlayStep(benchmark::State& state, const PlayedStep& step);

} // namespace bw::driver
