// Random input into the game for a long time, from several starts and seeds, with the memory that it takes.
#include "driver/reports.h"
#include "driver/soak/soak.h"
#include "engine/core/failures.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace bw;
using driver::Json;

// Holds the values in the units of the command line; SoakOnce turns both counts of minutes into
// seconds.
struct Options {
    std::string dataDir;
    // Left empty when none is named, which main takes to mean every start there is.
    std::vector<std::string> starts;
    std::vector<std::uint64_t> seeds{1};
    float minutes = 10;
    float sampleSeconds = 60;
    float drawSeconds = 0;
    float restartMinutes = 0;
    std::string shots;
};

// Ends with a flush, so that a reader on a pipe sees each line at once and the lines printed so
// far outlive a crash.
void Print(Json line) { std::cout << line.dump() << std::endl; }
// Rounds to one decimal: 12.34 becomes 123.4, then 123, then 12.3.
double Tenths(double value) { return std::round(value * 10) / 10; }

/// False when the soak found a fault, which it prints.
bool SoakOnce(const Options& o, const std::string& start, std::uint64_t seed) {
    // A folder of its own, so that emptying it can touch nothing else.
    const std::filesystem::path folder = std::filesystem::path(o.dataDir) / fmt::format("{}-{}", start, seed);
    // Saves from an earlier run with the same start and seed would change what this one begins
    // with. It also means that naming a pair twice keeps only the later run's folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Outside the try below: a game that cannot be created ends the whole program through main's
    // handler, rather than counting as a fault of this soak.
    driver::Driver game({.dataDir = folder.string(), .seed = seed});
    // Copied into each line printed, so that every line tells which soak it belongs to.
    const Json soak{{"start", start}, {"seed", seed}};
    const auto sample = [&](const driver::soak::Sample& s) {
        Json line = soak;
        line.update({{"second", std::round(s.seconds)},
                     {"rss_mb", Tenths(s.rssMb)},
                     {"objects", s.objects},
                     {"worst_tick_ms", Tenths(s.worstTickMs)},
                     {"scene", s.scene},
                     {"minutes_in_town", Tenths(s.secondsInTown / 60)}});
        Print(std::move(line));
        // The second is padded to four digits, so 60 gives 0060 and the pictures of a soak sort by
        // time up to 9999 seconds.
        if (!o.shots.empty()) game.Screenshot(fmt::format("{}/{}-{}-{:04.0f}.png", o.shots, start, seed, s.seconds));
    };
    Json end = soak;
    try {
        // Inside the try, so that a start which cannot be reached is reported as a fault, just as
        // one during the soak is.
        driver::soak::StartNamed(start).setUp(game);
        driver::soak::Run(game, {.seed = seed,
                                 .seconds = o.minutes * 60,
                                 .sampleEvery = o.sampleSeconds,
                                 .drawEvery = o.drawSeconds,
                                 .restartEvery = o.restartMinutes * 60,
                                 .onSample = sample});
    } catch (const std::exception& fault) {
        end["fault"] = fault.what();
        Print(std::move(end));
        // The fault goes back as a result, not as an exception, so the remaining soaks still run.
        return false;
    }
    end["passed_minutes"] = Tenths(o.minutes);
    Print(std::move(end));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App options("Plays random taps, keys and controller input into Brackwold with no window, and fails at the "
                     "first failed callback or non-finite pose. A JSON line at each sample and at each soak's end.");
    options
        .add_option("--data-dir", o.dataDir,
                    "Where each soak keeps its saves, in a folder of its own that is emptied first")
        ->required();
    options.add_option("--start", o.starts, "Where each soak begins; all by default");
    options.add_option("--seed", o.seeds, "Of the game and of the input; each start is soaked with each")
        ->capture_default_str();
    options.add_option("--minutes", o.minutes, "Of game time for each soak")->capture_default_str();
    options.add_option("--sample-seconds", o.sampleSeconds, "Of game time between samples")->capture_default_str();
    options.add_option("--draw-seconds", o.drawSeconds, "Of game time between pictures drawn, if any");
    options.add_option("--restart-minutes", o.restartMinutes,
                       "Of game time between quitting without a save and resuming from the last, if any");
    options.add_option("--shots", o.shots, "A folder for a screenshot at each sample");
    // Returns from main at once on a bad option or a request for help, with the exit code that
    // CLI11 gives.
    CLI11_PARSE(options, argc, argv);

    if (o.starts.empty())
        for (const driver::soak::Start& start : driver::soak::Starts()) o.starts.emplace_back(start.name);
    bool passed = true;
    try {
        // Every start is soaked with one seed before the next seed begins: starts A and B with
        // seeds 1 and 2 run as A-1, B-1, A-2, B-2. A failed soak clears the flag for good but does
        // not end the loops.
        for (const std::uint64_t seed : o.seeds)
            for (const std::string& start : o.starts) passed &= SoakOnce(o, start, seed);
    } catch (const std::exception& error) {
        std::cerr << "brackwold-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // A failure that was counted without ending a soak by an exception still makes the program
    // fail.
    return passed && Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
