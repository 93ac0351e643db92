// Random input into the game for a long time, from several starts and seeds, with the memory that it takes.
#include "driver/soak/soak.h"
#include "engine/core/failures.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <iostream>

namespace {

using namespace bw;

/// False when the soak found a fault, which it prints.
struct Options {
    std::string dataDir;
    std::vector<std::string> starts;
    std::vector<std::uint64_t> seeds{1};
    float minutes = 10;
    float sampleSeconds = 60;
    float drawSeconds = 0;
    std::string shots;
};

bool SoakOnce(const Options& o, std::string_view start, std::uint64_t seed) {
    const std::filesystem::path dataDir = o.dataDir;
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    driver::Driver game({.dataDir = dataDir.string(), .seed = seed});
    const auto print = [&](std::string_view what, const std::string& more) {
        fmt::print("{{\"start\": \"{}\", \"seed\": {}, \"{}\"{}}}\n", start, seed, what, more);
        std::cout.flush();
    };
    try {
        driver::soak::StartNamed(start).setUp(game);
        driver::soak::Run(game, {.seed = seed, .seconds = o.minutes * 60, .sampleEvery = o.sampleSeconds,
                                 .drawEvery = o.drawSeconds,
                                 .onSample = [&](const driver::soak::Sample& s) {
                                      print("sample", fmt::format(", \"second\": {:.0f}, \"rss_mb\": {:.1f}, \"objects\": {}, "
                                                                  "\"worst_tick_ms\": {:.1f}, \"scene\": \"{}\", \"minutes_in_town\": {:.1f}",
                                                                  s.seconds, s.rssMb, s.objects, s.worstTickMs,
                                                                  s.scene, s.secondsInTown / 60));
                                      if (!o.shots.empty())
                                          game.Screenshot(fmt::format("{}/{}-{}-{:04.0f}.png", o.shots, start, seed,
                                                                      s.seconds));
                                  }});
    } catch (const std::exception& fault) {
        print("fault", fmt::format(", \"error\": {:?}", std::string(fault.what())));
        return false;
    }
    print("passed", fmt::format(", \"minutes\": {}", o.minutes));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options o;

    CLI::App options("Plays random taps, keys and controller input into Brackwold with no window, and fails at the "
                     "first failed callback or non-finite pose. A JSON line for each game minute and each soak.");
    options.add_option("--data-dir", o.dataDir, "A folder for the game's saves, emptied before each soak")->required();
    options.add_option("--start", o.starts, "Where each soak begins; all by default");
    options.add_option("--seed", o.seeds, "Of the game and of the input; each start is soaked with each")
        ->capture_default_str();
    options.add_option("--minutes", o.minutes, "Of game time for each soak")->capture_default_str();
    options.add_option("--sample-seconds", o.sampleSeconds, "Of game time between samples")->capture_default_str();
    options.add_option("--draw-seconds", o.drawSeconds, "Of game time between pictures drawn, if any")
        ->capture_default_str();
    options.add_option("--shots", o.shots, "A folder for a screenshot at each sample");
    CLI11_PARSE(options, argc, argv);

    if (o.starts.empty())
        for (const driver::soak::Start& start : driver::soak::Starts()) o.starts.emplace_back(start.name);
    bool passed = true;
    try {
        for (const std::uint64_t seed : o.seeds)
            for (const std::string& start : o.starts) passed &= SoakOnce(o, start, seed);
    } catch (const std::exception& error) {
        std::cerr << "brackwold-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return passed && Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
