/*
 * Sets up a game from command-line options, then answers each non-blank line of standard input
 * with a line of JSON on standard output. Size, date and services arrive as text and are turned
 * into settings before the driver is built. A failed command does not end the loop, but it makes
 * the exit status a failure, as does an exception, which is reported on standard error.
 */
#include "app/screen_size.h"
#include "driver/commands.h"
#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

using namespace bw;

/// False if any command failed.
bool RunCommands(const driver::Driver::Settings& settings) {
    driver::Driver game(settings);
    bool allSucceeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const driver::Answer answer = driver::Execute(game, line);
        // The flush in endl matters when a program on the other end of a pipe waits for each
        // answer before it sends its next command.
        std::cout << answer.json << std::endl;
        allSucceeded &= answer.ok;
    }
    return allSucceeded;
}

} // namespace

int main(int argc, char** argv) {
    driver::Driver::Settings settings;
    std::string size = "1280x720", date = settings.date.ToIso(), services = "local";
    bool verbose = false;

    CLI::App options("Plays Brackwold with no window: a command on each line of input, a line of JSON for each.");
    options.add_option("--data-dir", settings.dataDir, "The folder for saves and preferences")->required();
    options.add_option("--seed", settings.seed, "Of the game's random source")->capture_default_str();
    options.add_option("--size", size, "Of the screen, in pixels")->capture_default_str();
    options.add_option("--date", date, "Where the clock starts")->capture_default_str();
    options.add_option("--services", services, "The outside services")->check(CLI::IsMember({"local", "scripted"}));
    options.add_flag("--verbose", verbose, "Also log what the operator is doing");
    options.add_option("--digest", settings.digestEvery, "Log a digest of every body's pose each so many ticks");
    options.add_flag("--digest-bodies", settings.digestBodies, "With --digest, also log each body's pose");
    // Returns from main on a bad option or on --help, before a driver exists.
    CLI11_PARSE(options, argc, argv);

    try {
        const auto start = DateTime::ParseIso(date);
        if (!start) throw std::invalid_argument("--date takes a moment such as 2026-07-01T12:00:00");
        settings.date = *start;
        std::tie(settings.width, settings.height) = ParseScreenSize(size);
        settings.scriptedServices = services == "scripted";
        if (verbose || settings.digestEvery > 0) Log::SetThreshold(Log::Level::Debug);
        // The driver is destroyed before the failures are counted, so those recorded while it
        // shuts down count too.
        return RunCommands(settings) && Failures::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "brackwold-driver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
